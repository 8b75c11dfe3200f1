#pragma once

// The tutorial's marks on the ground: a coloured ring that reports the player standing in it and
// hides while locked, and an invisible trigger that fires once on any creature and stays fired.

#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "ecs/views/AEcsBehaviour.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityRef.h"
#include "platform/ecs/Group.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Renderers.h"
#include "platform/tween/Gradient.h"
#include "world/structures/plan/StructureBehaviours.h"
#include "world/structures/signals/Triggers.h"

#include <vector>

namespace Ecs::Structures {

// Outside it is coloured at 0 of its gradient with signal 0, with the player inside at 1 with signal 1.
class TutorialRingBehaviour final : public AEcsBehaviour, public IStructureBehaviour, public ITriggerBehaviour {
public:
    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::TutorialRing; }
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;
    // Only the player counts.
    void OnEnter(GameEntity& creature) override;
    void OnExit(GameEntity& creature) override;
    bool IsActive() const { return Owner().ActiveSelf(); }
    void SetActive(bool on) { Owner().SetActive(on); }

    StructureEntity* Entity() const { return _entity.Get(); }

    std::vector<StructureChildRef> _children;
    Platform::Tween::Gradient _color;
    Platform::Engine::Ref<Platform::Render::SpriteRenderer> _renderer;

protected:
    void Unlink() override;

private:
    void Show(double signal, float at);

    Platform::Ecs::EntityRef<StructureEntity> _entity{"TutorialRingBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

// Fires (signal 1) the first time any creature enters or leaves it; a fired trigger stays off
// after a reload, and so does one that never had a signal.
class TutorialTriggerBehaviour final : public AEcsBehaviour,
                                       public IStructureBehaviour,
                                       public ITriggerBehaviour,
                                       public IPersistentStructure {
public:
    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::Tutorial; }
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;
    void OnEnter(GameEntity& creature) override;
    void OnExit(GameEntity& creature) override;
    void Save(Saves::LocationSave& save) override;
    void Load(const Saves::LocationSave& save) override;

    StructureEntity* Entity() const { return _entity.Get(); }

    std::vector<StructureChildRef> _children;

protected:
    void Unlink() override;

private:
    Platform::Ecs::EntityRef<StructureEntity> _entity{"TutorialTriggerBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

// What TutorialRingSystem keeps.
struct TutorialRingSystemNeeds {
    StructureContext& _structures;
};

// Every frame a ring is hidden while its operate bits hold Locked and shown otherwise, switched
// only when it differs.
class TutorialRingSystem final : public Ecs::AExecuteSystem, private Platform::Di::Keeps<TutorialRingSystemNeeds> {
public:
    explicit TutorialRingSystem(const TutorialRingSystemNeeds& needs);
    void Execute() override;

private:
    Platform::Ecs::Group<StructureEntity>& _structures;
    std::vector<StructureEntity*> _buffer;
};

} // namespace Ecs::Structures
