#pragma once

// Structures that are only talked to or touched: a dialogue point, a dialogue point whose
// surroundings follow a story's state, a dialogue blocker that bars the way (and blocks other
// structures, as a barricade does) until its conversation is had, and a plain dummy target.

#include "ecs/views/AEcsBehaviour.h"
#include "platform/ecs/EntityRef.h"
#include "platform/math/Vector3.h"
#include "ui/hud/radar/keys/RadarIconId.h"
#include "world/structures/creatures/Barricades.h"
#include "world/structures/keys/ActionId.h"
#include "world/structures/keys/EPointOfView.h"
#include "world/structures/keys/IDialogue.h"
#include "world/structures/plan/StructureBehaviours.h"
#include "world/structures/signals/SignalAnimations.h"
#include "world/structures/signals/SignalReceivers.h"

#include <string>
#include <vector>

namespace Ecs::Structures {

// The placement every dialogue structure authors; each link writes the parts its kind uses.
struct DialoguePlacement {
    ActionId _actionId;
    Platform::Vector3 _position{1.0f, 0.0f, 0.0f};
    float _rotation = 0.0f;
    bool _ignoreRotation = false;
    float _radius = 0.0f;
    float _actionRadius = 0.0f;
    EPointOfView _pointOfView = EPointOfView::Any;
    bool _hasIconPosition = false;
    Platform::Vector3 _iconPosition{0.0f, 1.75f, 0.0f};
    bool _hasPointOfInterest = true;
    Platform::Vector3 _pointOfInterest{0.0f, 1.0f, 0.0f};
    float _backlightRadius = 1.0f;
    Platform::Vector3 _backlightOffset;
};

class DialogueBehaviour final : public AEcsBehaviour, public IStructureBehaviour, public IDialogue {
public:
    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::Dialogue; }
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;
    const std::string& DialogueId() const override { return _dialogueId; }
    void DialogueId(const std::string& value) override { _dialogueId = value; }

    StructureEntity* Entity() const { return _entity.Get(); }

    std::vector<StructureChildRef> _children;
    DialoguePlacement _placement;
    std::string _dialogueId;
    Radar::RadarIconId _radarIcon;

protected:
    void Unlink() override;

private:
    Platform::Ecs::EntityRef<StructureEntity> _entity{"DialogueBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

// One state of a state dialogue: the objects it shows and those it hides.
struct DialogueStateObjects {
    std::vector<SceneObjectRef> Activate;
    std::vector<SceneObjectRef> Deactivate;
};

class StateDialogueBehaviour final : public AEcsBehaviour, public IStructureBehaviour {
public:
    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::Dialogue; }
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;
    // Shows and hides the objects of that state; a state it does not have is logged and changes
    // nothing but the number kept.
    void SetState(int state);

    std::vector<StructureChildRef> _children;
    DialoguePlacement _placement;
    std::string DialogueId;
    std::vector<DialogueStateObjects> _states;
    int _state = 0;

protected:
    void Unlink() override;
};

class DialogBlockerBehaviour final : public AEcsBehaviour,
                                     public IStructureBehaviour,
                                     public IPersistentStructure,
                                     public IBlockBehaviour,
                                     public IDialogue,
                                     public ISignalReceiver {
public:
    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::BlockerDialog; }
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;
    void Save(Saves::LocationSave& save) override;
    // The restored flags and signal run the propagation and OnSignal again.
    void Load(const Saves::LocationSave& save) override;
    const std::vector<SceneObjectRef>& Blocked() const override { return _blocked; }
    const std::string& DialogueId() const override { return _dialogueId; }
    void DialogueId(const std::string& value) override { _dialogueId = value; }
    // Becoming active lets the targets go and takes the blocker away; nothing brings it back.
    void OnSignal(double value, bool isActive) override;

    StructureEntity* Entity() const { return _entity.Get(); }

    std::vector<StructureChildRef> _children;
    DialoguePlacement _placement;
    std::string _dialogueId;
    Platform::Engine::Ref<SignalAnimationBehaviour> _animationBehaviour;
    std::vector<SceneObjectRef> _blocked;

protected:
    void Unlink() override;

private:
    Platform::Ecs::EntityRef<StructureEntity> _entity{"DialogBlockerBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

class DummyBehaviour final : public AEcsBehaviour, public IStructureBehaviour {
public:
    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::Dummy; }
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;

    std::vector<StructureChildRef> _children;
    DialoguePlacement _placement;
    Radar::RadarIconId _radarIconId{std::string("Radar.MailBox")};

protected:
    void Unlink() override;
};

} // namespace Ecs::Structures
