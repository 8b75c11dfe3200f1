/*
 * Turns the selection of a locked building item into a subscription prompt. The collector gathers
 * selected entities, Filter keeps those that name a subscription, and React handles the first of
 * them. React copies what it needs, leaves building mode, reports to analytics and shows the
 * sheet, in that order.
 */
#include "economy/store/subscriptions/BuildingOpenSubscriptionPanelSystem.h"

#include "economy/store/keys/ISubscriptionProvider.h"
#include "economy/store/subscriptions/SubscriptionAnalytics.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "world/building/placement/BuildingModeModel.h"

#include <optional>
#include <string>

namespace Ecs::Subscriptions {

BuildingOpenSubscriptionPanelSystem::BuildingOpenSubscriptionPanelSystem(
    const BuildingOpenSubscriptionPanelSystemNeeds& needs)
    : AReactiveSystem(needs._dudero.CreateCollector(DuderoMatcher::Selected())), Keeps(needs) {}

bool BuildingOpenSubscriptionPanelSystem::Filter(DuderoEntity* entity) {
    // An empty value counts as needing no subscription.
    return entity->hasNeedBuySubscription() && !entity->needBuySubscription().Value.empty();
}

void BuildingOpenSubscriptionPanelSystem::React(std::vector<DuderoEntity*>& entities) {
    if (entities.empty()) return;
    // Read first: leaving building mode rebuilds its item list.
    const DuderoEntity& item = *entities.front();
    // Holds its own copy of the text, so it does not depend on the item after Quit.
    const std::optional<std::string> building =
        item.hasBuildingId() ? std::optional<std::string>(item.buildingId().Value.Value()) : std::nullopt;
    const DuderoEntity* window = GetEntityWithName(_dudero, BuildingWindow);
    if (window != nullptr && window->isActive()) _buildingMode.Quit();
    _analytics.IsButtonClicked(true);
    // An item without a building id skips these two reports but still gets the sheet.
    if (building) {
        _analytics.SubEvent(SubEvent);
        _analytics.SendBuilding(*building);
    }
    _subscriptions.ShowLastSheet();
}

} // namespace Ecs::Subscriptions
