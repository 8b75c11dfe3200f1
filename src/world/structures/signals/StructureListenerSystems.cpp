/*
 * Relays component changes on structures to the listener that each structure carries. Most systems
 * here give their base three things: a collector for one component, a test for the matching
 * listener component and a lambda that makes the call; the base then filters and loops. The parent
 * system writes both steps itself, because it must find the parent's scene object before it has
 * anything to pass on.
 */
#include "world/structures/signals/StructureListenerSystems.h"

#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"

namespace Ecs::Structures {

OnBooleanChangedStructureSystem::OnBooleanChangedStructureSystem(StructureContext& context)
    : AStructureListenerSystem(context.CreateCollector(StructureMatcher::Boolean()),
                               &StructureEntity::hasOnBooleanChangedListener, [](StructureEntity& entity) {
                                   // The filter proves only that the listener component is there;
                                   // its Reference can still be null, so it is tested before the
                                   // call.
                                   if (auto* listener = entity.onBooleanChangedListener().Reference)
                                       listener->OnBooleanChanged(entity);
                               }) {}

OnFloatChangedStructureSystem::OnFloatChangedStructureSystem(StructureContext& context)
    : AStructureListenerSystem(context.CreateCollector(StructureMatcher::Float()),
                               &StructureEntity::hasOnFloatChangedListener, [](StructureEntity& entity) {
                                   if (auto* listener = entity.onFloatChangedListener().Reference)
                                       listener->OnFloatChanged(entity);
                               }) {}

OnOperateChangedStructureSystem::OnOperateChangedStructureSystem(StructureContext& context)
    : AStructureListenerSystem(context.CreateCollector(StructureMatcher::Operate()),
                               &StructureEntity::hasOnOperateChangedListeners, [](StructureEntity& entity) {
                                   const auto listeners = entity.onOperateChangedListeners().Listeners;
                                   if (!listeners) return;
                                   // A listener may add or remove listeners: the list is walked as it
                                   // was when the call began.
                                   const std::vector<IOnOperateChangedListener*> calls = *listeners;
                                   // Because the copy is walked, a listener that an earlier one
                                   // takes off the list is still called in this round, so it has
                                   // to stay alive until the loop ends. One added meanwhile is
                                   // first called on the next change.
                                   for (IOnOperateChangedListener* listener : calls) listener->OnOperateChanged(entity);
                               }) {}

OnRotationChangedStructureSystem::OnRotationChangedStructureSystem(StructureContext& context)
    : AStructureListenerSystem(
          context.CreateCollector(StructureMatcher::Rotation(), Platform::Ecs::GroupEvent::AddedOrRemoved),
          &StructureEntity::hasOnRotationChangedListener, [](StructureEntity& entity) {
              if (auto* listener = entity.onRotationChangedListener().Reference) listener->OnRotationChanged(entity);
          }) {}

bool OnRotationChangedStructureSystem::Filter(StructureEntity* entity) {
    // The collector also wakes on removal, so a structure can arrive here without Rotation.
    // SynchronizeRotationStructureBehaviour reads entity.rotation() with no test of its own and
    // relies on this condition.
    return AStructureListenerSystem::Filter(entity) && entity->hasRotation();
}

OnStructureStateChangedStructureSystem::OnStructureStateChangedStructureSystem(StructureContext& context)
    : AStructureListenerSystem(context.CreateCollector(StructureMatcher::StructureState()),
                               &StructureEntity::hasOnStructureStateChangedListener, [](StructureEntity& entity) {
                                   if (auto* listener = entity.onStructureStateChangedListener().Reference)
                                       listener->OnStructureStateChanged(entity);
                               }) {}

// The collector is made from needs and not from _context: AReactiveSystem is the first base, so it
// is built before Keeps holds anything.
OnParentChangedStructureSystem::OnParentChangedStructureSystem(const OnParentChangedStructureSystemNeeds& needs)
    : AReactiveSystem(needs._context.CreateCollector(StructureMatcher::Parent())), Keeps(needs) {}

bool OnParentChangedStructureSystem::Filter(StructureEntity* entity) { return entity->hasOnParentChangedListener(); }

void OnParentChangedStructureSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        // Filter looks only at the listener, so Parent is tested before its Id is read. A
        // structure that has lost its parent therefore gets no call.
        if (!entity->hasParent()) continue;
        StructureEntity* parent = GetEntityWithId(_context, entity->parent().Id);
        if (parent == nullptr || !parent->hasBehaviour()) continue;
        // Having Behaviour is not enough: its reference can yield null, and view->Owner() below
        // needs a live object.
        Platform::Engine::ABehaviour* view = parent->behaviour().Component.Get();
        if (view == nullptr) continue;
        if (auto* listener = entity->onParentChangedListener().Reference)
            listener->OnParentChanged(*entity, view->Owner());
    }
}

} // namespace Ecs::Structures
