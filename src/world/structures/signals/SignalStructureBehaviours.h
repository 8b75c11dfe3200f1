#pragma once

// The structures that carry a signal as their job (receivers and emitters) and the child
// behaviours that turn any structure's signal into operate bits or give it a start value.

#include "combat/keys/Umpire/ETeam.h"
#include "core/strategies/OperateFlags.h"
#include "ecs/Structure/StructureListeners.h"
#include "ecs/views/AEcsBehaviour.h"
#include "platform/ecs/EntityRef.h"
#include "world/structures/plan/StructureBehaviours.h"
#include "world/structures/signals/SignalReceivers.h"

#include <cstdint>
#include <vector>

namespace Ecs::Structures {

// Serves its receivers every signal of its structure, the start value at once on link.
class SignalReceiverStructureBehaviour final : public AEcsBehaviour,
                                               public IStructureBehaviour,
                                               public IOnSignalChangedListener {
public:
    SignalReceiverStructureBehaviour(std::vector<StructureChildRef> children, double startSignal,
                                     std::vector<SignalReceiverRef> receivers)
        : _children(std::move(children)), _startSignal(startSignal), _receivers(std::move(receivers)) {}

    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::SignalReceiver; }
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;
    void OnSignalChanged(StructureEntity& entity) override;

protected:
    void Unlink() override;

private:
    std::vector<StructureChildRef> _children;
    double _startSignal;
    std::vector<SignalReceiverRef> _receivers;
    Platform::Ecs::EntityRef<StructureEntity> _entity{"SignalReceiverStructureBehaviour",
                                                      Platform::Ecs::EOnDestroyed::LetGo};
};

// A volume that switches the structures of its targets: 1 while a creature of its teams is in, 0
// when one leaves (the trigger handler sets the values).
class TriggerSignalStructureBehaviour final : public AEcsBehaviour, public IStructureBehaviour {
public:
    TriggerSignalStructureBehaviour(std::vector<StructureChildRef> children,
                                    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> targets,
                                    Ecs::Umpire::ETeam filter)
        : Targets(std::move(targets)), Filter(filter), _children(std::move(children)) {}

    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::SignalEmitter; }
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;

    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> Targets;
    Ecs::Umpire::ETeam Filter;

protected:
    void Unlink() override;

private:
    std::vector<StructureChildRef> _children;
};

enum class EChangeOperateType : std::int32_t {
    Replace = 0,
    Set = 1,
};

// Replace: a full signal makes the bits the structure's only ones. Set: the bits are on exactly
// while the signal's being full equals isSetActive.
class ChangeOperateBySignalBehaviour final : public AStructureChildBehaviour, public IOnSignalChangedListener {
public:
    ChangeOperateBySignalBehaviour(EChangeOperateType type, EStructureOperate operate, bool isSetActive)
        : _type(type), _operate(operate), _isSetActive(isSetActive) {}

    void Link(StructureEntity& entity, StructureContext& context) override;
    void Unlink() override;
    void OnSignalChanged(StructureEntity& entity) override;

private:
    EChangeOperateType _type;
    EStructureOperate _operate;
    bool _isSetActive;
    Platform::Ecs::EntityRef<StructureEntity> _entity{"ChangeOperateBySignalBehaviour",
                                                      Platform::Ecs::EOnDestroyed::LetGo};
};

// Overrides the start value its structure's own behaviour gave, as children link after it.
class StartSignalValueStructureBehaviour final : public AStructureChildBehaviour {
public:
    explicit StartSignalValueStructureBehaviour(float value) : _value(value) {}
    void Link(StructureEntity& entity, StructureContext& context) override;

private:
    float _value;
};

} // namespace Ecs::Structures
