/*
 * Adds the backpack, daily reward, death and spinner reporters to the composition registry by
 * type, each under a text name equal to its class name; renaming a class does not change that
 * text.
 */
#include "platform/di/catalog/Registration.h"
#include "services/analytics/reporters/offers/BackpackOfferAnalytics.h"
#include "services/analytics/reporters/offers/PlayerDeathAnalytics.h"
#include "services/analytics/reporters/offers/RewardAnalytics.h"

namespace Registries {

void RegisterOfferAnalytics(Composition::Registry& registry) {
    registry.Add<Ecs::Analytics::BackpackOfferAnalytics>("BackpackOfferAnalytics");
    registry.Add<Ecs::Analytics::DailyRewardAnalytics>("DailyRewardAnalytics");
    registry.Add<Ecs::Analytics::PlayerDeathAnalytics>("PlayerDeathAnalytics");
    registry.Add<Ecs::Analytics::SpinnerSlotsAnalytics>("SpinnerSlotsAnalytics");
}

} // namespace Registries
