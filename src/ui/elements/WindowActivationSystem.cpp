/*
 * Carries a change of Active on a window down to the elements below it. React walks the branch
 * with its own stack, _pending, instead of recursing: PushChildren adds an element's direct
 * children, found by its id, and each child popped gets the flag and then adds its own children.
 */
#include "ui/elements/WindowActivationSystem.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "platform/ecs/EntityIndex.h"

namespace Ecs::Duderos {

WindowActivationSystem::WindowActivationSystem(const WindowActivationSystemNeeds& needs)
    : AReactiveSystem(
          needs._context.CreateCollector(DuderoMatcher::Active(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

bool WindowActivationSystem::Filter(DuderoEntity* entity) {
    // The type is read only once it is known to be present. React's own writes to children count
    // as changes of Active too; elements that are not windows stop here, so they start no walk of
    // their own.
    return entity->hasUiType() && entity->uiType().Value == EUiType::Window;
}

void WindowActivationSystem::PushChildren(const DuderoEntity& parent, bool active) {
    // Children are looked up by their parent's id, so the branch ends at an element without one.
    if (!parent.hasId()) return;
    // Taken before any flag changes: the flags' listeners may create elements, which copy Active
    // from their parent themselves.
    for (DuderoEntity* child : GetEntitiesWithParent(_context, parent.id().Value)) _pending.emplace_back(child, active);
}

void WindowActivationSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* window : entities) {
        _pending.clear();
        PushChildren(*window, window->isActive());
        while (!_pending.empty()) {
            auto [element, active] = _pending.back();
            _pending.pop_back();
            element->isActive(active);
            PushChildren(*element, active);
        }
    }
}

} // namespace Ecs::Duderos
