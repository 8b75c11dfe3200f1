/*
 * Carries changes of an action's Highlighted flag to its icon view. The collector gathers actions
 * whose flag was added or removed, Filter keeps those that have an icon, and React passes the
 * batch to the listeners. HighlightIconUiListener is one of them and sets the view from the flag's
 * present value, not from the kind of change.
 */
#include "commands/selection/HighlightIconUi.h"

#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Actions/ActionsMatcher.h"
#include "platform/core/Exception.h"

#include <string>
#include <utility>

namespace Ecs::Structures {

HighlightIconUiSystem::HighlightIconUiSystem(const HighlightIconUiSystemNeeds& needs, ActionsContext& actions)
    : AReactiveSystem(
          actions.CreateCollector(ActionsMatcher::Highlighted(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

bool HighlightIconUiSystem::Filter(ActionsEntity* entity) { return entity->hasIconBehaviour(); }

void HighlightIconUiSystem::React(std::vector<ActionsEntity*>& entities) {
    for (IHighlightedActionListener* listener : _listeners) listener->OnHighlight(entities);
}

void HighlightIconUiListener::OnHighlight(std::span<ActionsEntity* const> actions) {
    // The icon is tested again because OnHighlight is public and can be given a batch that never
    // went through Filter.
    for (ActionsEntity* action : actions) {
        if (!action->hasIconBehaviour()) continue;
        Platform::Engine::ABehaviour* view = action->iconBehaviour().Component.Get();
        if (view == nullptr) continue;
        auto* highlight = dynamic_cast<IHighlightBehaviour*>(view);
        // The exception leaves the loop, so later actions in the batch are not updated.
        if (highlight == nullptr) {
            throw Platform::Exception("[HighlightIconUiListener] The icon view of action " +
                                      (action->hasName() ? action->name().Value : std::string("without a name")) +
                                      " can't show a highlight");
        }
        highlight->SetHighlight(action->isHighlighted());
    }
}

} // namespace Ecs::Structures
