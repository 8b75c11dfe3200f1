#pragma once

// Stashes: hidden caches of a location. The stash table's entry gives a stash its loot-box slots
// and icon; the stash screen rolls them into the stash's three cells and marks it unlocked; an
// unlocked stash whose container is empty is blocked and used up. One kind has the three-cell
// container, the other has none of its own and offers a dialogue.

#include "economy/offers/keys/Stash/StashId.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureListeners.h"
#include "ecs/Systems.h"
#include "ecs/views/AEcsBehaviour.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityRef.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/math/Vector3.h"
#include "ui/hud/radar/keys/RadarIconId.h"
#include "world/structures/containers/ResourceBehaviours.h"
#include "world/structures/keys/ActionId.h"
#include "world/structures/keys/EPointOfView.h"
#include "world/structures/keys/EStructureAnimationType.h"
#include "world/structures/keys/IDialogue.h"
#include "world/structures/plan/StructureBehaviours.h"
#include "world/structures/signals/SignalReceivers.h"
#include "world/structures/signals/StructureAnimation.h"

#include <functional>
#include <string>
#include <vector>

namespace Stash {
class IStashDatabaseAsset;
}

namespace Ecs::Structures {

// What both stash kinds share: the authored fields, the record and the state-clip forwarding.
class AStashBehaviour : public AEcsBehaviour,
                        public IStructureBehaviour,
                        public IPersistentStructure,
                        public ISignalReceiver,
                        public IStateAnimation,
                        public IOnStructureStateChangedListener {
public:
    // When the object is made, before it links: the clip-event listener on the player's object.
    void Awake();

    const std::vector<StructureChildRef>& Children() const override { return _children; }
    // The structure's record into Structures and the unlocked mark into Stashes, both by its name.
    void Save(Saves::LocationSave& save) override;
    // Whichever of the two records exists.
    void Load(const Saves::LocationSave& save) override;
    void OnSignal(double value, bool isActive) override;
    bool SubscribeToEnd(std::function<void()> callback) override;
    void OnStructureStateChanged(StructureEntity& entity) override;

    StructureEntity* Entity() const { return _entity.Get(); }

    std::vector<StructureChildRef> _children;
    ActionId _actionId;
    ::Stash::StashId _stashId;
    bool _hasPointOfInterest = true;
    Platform::Vector3 _pointOfInterest{0.0f, 1.0f, 0.0f};
    Platform::Vector3 _position{1.0f, 0.0f, 0.0f};
    float _radius = 0.0f;
    float _actionRadius = 0.0f;
    EPointOfView _pointOfView = EPointOfView::Any;
    bool _hasIconPosition = false;
    Platform::Vector3 _iconPosition{0.0f, 1.75f, 0.0f};
    float _backlightRadius = 1.0f;
    Platform::Vector3 _backlightOffset;
    Radar::RadarIconId _radarIcon;
    ResourceAnimationStateRef _resourceAnimationBehaviour;
    EStructureAnimationType _resourceAnimationType = EStructureAnimationType::None;
    Platform::Engine::Ref<Platform::Anim::AnimationPlayer> _animationPlayer;

protected:
    void Unlink() override;
    // The action radius, icon offset and point of interest as authored.
    void LinkActionPlacement(StructureEntity& entity);
    void LinkAnimationListener(StructureEntity& entity);
    void LinkAnimationState(StructureEntity& entity);

    Platform::Ecs::EntityRef<StructureEntity> _entity{"AStashBehaviour", Platform::Ecs::EOnDestroyed::LetGo};

private:
    Platform::Engine::Ref<StructureAnimationListenerBehaviour> _animationListener;
};

// The stash the stash screen fills: a three-cell Stash container.
class StashSlotsBehaviour final : public AStashBehaviour {
public:
    EStructureType Structure() const override { return EStructureType::StashSlots; }
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;
};

// A stash without a container of its own; it offers a dialogue.
class StashBehaviour final : public AStashBehaviour, public IDialogue {
public:
    EStructureType Structure() const override { return EStructureType::Stash; }
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;
    const std::string& DialogueId() const override { return _dialogueId; }
    void DialogueId(const std::string& value) override { _dialogueId = value; }

    std::string _dialogueId;
};

// What StashInitializeSystem keeps.
struct StashInitializeSystemNeeds {
    ::Stash::IStashDatabaseAsset& _stashes;
};

// A new stash gets its entry's loot-box slots, in order, and icon; an unknown id throws.
class StashInitializeSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                    private Platform::Di::Keeps<StashInitializeSystemNeeds> {
public:
    StashInitializeSystem(const StashInitializeSystemNeeds& needs, StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What StashBlockedByContainerSystem keeps.
struct StashBlockedByContainerSystemNeeds {
    StructureContext& _structures;
};

// A stash's container running empty, or filling again, re-derives whether the stash is used up.
class StashBlockedByContainerSystem final : public Ecs::AReactiveSystem<StorekeeperEntity>,
                                            private Platform::Di::Keeps<StashBlockedByContainerSystemNeeds> {
public:
    StashBlockedByContainerSystem(const StashBlockedByContainerSystemNeeds& needs, StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;
};

// What StashBlockedByFlagSystem keeps.
struct StashBlockedByFlagSystemNeeds {
    StorekeeperContext& _storekeeper;
};

// A stash being unlocked, or locked again, re-derives whether it is used up.
class StashBlockedByFlagSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                       private Platform::Di::Keeps<StashBlockedByFlagSystemNeeds> {
public:
    StashBlockedByFlagSystem(const StashBlockedByFlagSystemNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

} // namespace Ecs::Structures
