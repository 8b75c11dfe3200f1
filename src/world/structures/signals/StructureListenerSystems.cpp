#include "world/structures/signals/StructureListenerSystems.h"

#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"

namespace Ecs::Structures {

OnBooleanChangedStructureSystem::OnBooleanChangedStructureSystem(StructureContext& context)
    : ReactiveSystem(context.CreateCollector(StructureMatcher::Boolean())) {}

bool OnBooleanChangedStructureSystem::Filter(StructureEntity* entity) { return entity->hasOnBooleanChangedListener(); }

void OnBooleanChangedStructureSystem::Execute(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        if (auto* listener = entity->onBooleanChangedListener().Reference) listener->OnBooleanChanged(*entity);
    }
}

OnFloatChangedStructureSystem::OnFloatChangedStructureSystem(StructureContext& context)
    : ReactiveSystem(context.CreateCollector(StructureMatcher::Float())) {}

bool OnFloatChangedStructureSystem::Filter(StructureEntity* entity) { return entity->hasOnFloatChangedListener(); }

void OnFloatChangedStructureSystem::Execute(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        if (auto* listener = entity->onFloatChangedListener().Reference) listener->OnFloatChanged(*entity);
    }
}

OnOperateChangedStructureSystem::OnOperateChangedStructureSystem(StructureContext& context)
    : ReactiveSystem(context.CreateCollector(StructureMatcher::Operate())) {}

bool OnOperateChangedStructureSystem::Filter(StructureEntity* entity) { return entity->hasOnOperateChangedListeners(); }

void OnOperateChangedStructureSystem::Execute(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        // A listener may add or remove listeners: the list is walked as it was when the call began.
        const auto listeners = entity->onOperateChangedListeners().Listeners;
        if (!listeners) continue;
        const std::vector<IOnOperateChangedListener*> calls = *listeners;
        for (IOnOperateChangedListener* listener : calls) listener->OnOperateChanged(*entity);
    }
}

OnParentChangedStructureSystem::OnParentChangedStructureSystem(StructureContext& context)
    : ReactiveSystem(context.CreateCollector(StructureMatcher::Parent())), _context(context) {}

bool OnParentChangedStructureSystem::Filter(StructureEntity* entity) { return entity->hasOnParentChangedListener(); }

void OnParentChangedStructureSystem::Execute(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        if (!entity->hasParent()) continue;
        StructureEntity* parent = GetEntityWithId(_context, entity->parent().Id);
        if (parent == nullptr || !parent->hasBehaviour()) continue;
        Platform::Engine::ABehaviour* view = parent->behaviour().Component.Get();
        if (view == nullptr) continue;
        if (auto* listener = entity->onParentChangedListener().Reference)
            listener->OnParentChanged(*entity, view->Owner());
    }
}

OnRotationChangedStructureSystem::OnRotationChangedStructureSystem(StructureContext& context)
    : ReactiveSystem(context.CreateCollector(StructureMatcher::Rotation(), Platform::Ecs::GroupEvent::AddedOrRemoved)) {
}

bool OnRotationChangedStructureSystem::Filter(StructureEntity* entity) {
    return entity->hasOnRotationChangedListener() && entity->hasRotation();
}

void OnRotationChangedStructureSystem::Execute(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        if (auto* listener = entity->onRotationChangedListener().Reference) listener->OnRotationChanged(*entity);
    }
}

OnStructureStateChangedStructureSystem::OnStructureStateChangedStructureSystem(StructureContext& context)
    : ReactiveSystem(context.CreateCollector(StructureMatcher::StructureState())) {}

bool OnStructureStateChangedStructureSystem::Filter(StructureEntity* entity) {
    return entity->hasOnStructureStateChangedListener();
}

void OnStructureStateChangedStructureSystem::Execute(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        if (auto* listener = entity->onStructureStateChangedListener().Reference)
            listener->OnStructureStateChanged(*entity);
    }
}

} // namespace Ecs::Structures
