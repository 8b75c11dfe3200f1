#pragma once

// Scene behaviours that switch objects by their structure's state: the objects of a lock or a
// spawn by operate bits or signal, and a roof lifted while a creature is under it.

#include "core/strategies/OperateFlags.h"
#include "ecs/Structure/StructureListeners.h"
#include "ecs/views/AEcsBehaviour.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "world/structures/plan/StructureBehaviours.h"
#include "world/structures/signals/Triggers.h"
#include "world/structures/view/ELockSpawnNpcType.h"

#include <vector>

namespace Ecs::Structures {

// On: the operate bits differ from the given value as a whole (Operate mode), or the signal is
// full (Signal mode). Entries marked active show only when on, the others only when off.
class VisibleObjectsByStateStructureBehaviour final : public AStructureChildBehaviour,
                                                      public IOnOperateChangedListener,
                                                      public IOnSignalChangedListener {
public:
    struct Entry {
        bool IsActive = false;
        Platform::Engine::Ref<Platform::Engine::SceneObject> Object;
    };

    VisibleObjectsByStateStructureBehaviour(ELockSpawnNpcType type, EStructureOperate operate,
                                            std::vector<Entry> entries)
        : _type(type), _operate(operate), _entries(std::move(entries)) {}

    void Link(StructureEntity& entity, StructureContext& context) override;
    void Unlink() override;
    void OnOperateChanged(StructureEntity& entity) override;
    void OnSignalChanged(StructureEntity& entity) override;

private:
    bool IsOnByOperate(const StructureEntity& entity) const;
    void Apply(bool state);

    ELockSpawnNpcType _type;
    EStructureOperate _operate;
    std::vector<Entry> _entries;
    Platform::Ecs::EntityRef<StructureEntity> _entity{"VisibleObjectsByStateStructureBehaviour",
                                                      Platform::Ecs::EOnDestroyed::LetGo};
};

// The roof goes while a creature is under it and comes back when it leaves.
class RoofBehaviour final : public AEcsBehaviour, public IStructureBehaviour, public ITriggerBehaviour {
public:
    RoofBehaviour(std::vector<StructureChildRef> children, Ecs::Games::ColliderRef collider,
                  Platform::Engine::Ref<Platform::Engine::SceneObject> roof)
        : _children(std::move(children)), _collider(std::move(collider)), _roof(std::move(roof)) {}

    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::Roof; }
    void Link(StructureEntity&) override {}
    using AEcsBehaviour::Link;
    void OnEnter(GameEntity& creature) override;
    void OnExit(GameEntity& creature) override;

protected:
    void Unlink() override;

private:
    std::vector<StructureChildRef> _children;
    Ecs::Games::ColliderRef _collider;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _roof;
};

} // namespace Ecs::Structures
