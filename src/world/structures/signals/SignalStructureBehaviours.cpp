/*
 * Connects structure behaviours to their entity's signal on link. Linking gives the entity a start
 * value, registers a listener or both; later notifications are passed to scene receivers or turned
 * into operate bits. The listening behaviours keep the entity they linked to, so that Unlink can
 * take them off its list.
 */
#include "world/structures/signals/SignalStructureBehaviours.h"

#include "ecs/Structure/StructureEntity.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <memory>

namespace Ecs::Structures {

namespace {

// Works with or without a signal already present, so a start value set later in linking overwrites
// an earlier one.
void SetSignal(StructureEntity& entity, double value) {
    if (entity.hasSignal()) {
        entity.ReplaceSignal(value);
    } else {
        entity.AddSignal(value);
    }
}

} // namespace

void SignalReceiverStructureBehaviour::Link(StructureEntity& entity) {
    AEcsBehaviour::Link(entity);
    _entity = &entity;
    StructureContextExtension::AddSignalListener(entity, *this);
    SetSignal(entity, _startSignal);
    // Called directly, so the receivers get the start value within Link and need not wait for a
    // system to notify listeners.
    OnSignalChanged(entity);
}

void SignalReceiverStructureBehaviour::OnSignalChanged(StructureEntity& entity) {
    if (!entity.hasSignal()) return;
    PassSignal(_receivers, entity.signal().Value);
}

void SignalReceiverStructureBehaviour::Unlink() {
    if (_entity != nullptr && _entity->isEnabled()) StructureContextExtension::RemoveSignalListener(*_entity, *this);
    _entity = nullptr;
    UnlinkChildren(_children);
}

void TriggerSignalStructureBehaviour::Link(StructureEntity& entity) {
    AEcsBehaviour::Link(entity);
    // Targets are resolved to instance ids once, here; changing Targets after the link does not
    // alter the entity's list.
    auto instances = std::make_shared<std::vector<std::int32_t>>();
    instances->reserve(Targets.size());
    // A target the engine destroyed names no object any more.
    for (const auto& target : Targets) {
        if (Platform::Engine::SceneObject* object = target.Get()) instances->push_back(object->InstanceId());
    }
    entity.AddInstances(instances);
    entity.AddOwnerTeam(Filter);
    SetSignal(entity, 0.0);
}

void TriggerSignalStructureBehaviour::Unlink() { UnlinkChildren(_children); }

void ChangeOperateBySignalBehaviour::Link(StructureEntity& entity, StructureContext&) {
    _entity = &entity;
    StructureContextExtension::AddSignalListener(entity, *this);
}

void ChangeOperateBySignalBehaviour::Unlink() {
    if (_entity != nullptr && _entity->isEnabled()) StructureContextExtension::RemoveSignalListener(*_entity, *this);
    _entity = nullptr;
}

void ChangeOperateBySignalBehaviour::OnSignalChanged(StructureEntity& entity) {
    if (!entity.hasSignal()) return;
    const bool isActive = entity.signal().IsActive();
    if (_type == EChangeOperateType::Replace) {
        // A signal that is not full leaves the operate bits alone, including those an earlier full
        // signal put there.
        if (!isActive) return;
        if (entity.hasOperate()) {
            entity.ReplaceOperate(_operate);
        } else {
            entity.AddOperate(_operate);
        }
        return;
    }
    // With _isSetActive false, a full signal compares true == false and turns the bits off, while
    // a lesser one turns them on.
    StructureContextExtension::SetOperate(entity, isActive == _isSetActive, _operate);
}

void StartSignalValueStructureBehaviour::Link(StructureEntity& entity, StructureContext&) {
    SetSignal(entity, static_cast<double>(_value));
}

} // namespace Ecs::Structures
