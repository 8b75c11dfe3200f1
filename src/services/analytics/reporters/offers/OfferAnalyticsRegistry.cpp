#include "platform/di/catalog/Registration.h"
#include "services/analytics/reporters/offers/BackpackOfferAnalytics.h"
#include "services/analytics/reporters/offers/OfferPurchaseAnalytics.h"
#include "services/analytics/reporters/offers/PlayerDeathAnalytics.h"
#include "services/analytics/reporters/offers/RewardAnalytics.h"
#include "services/analytics/reporters/offers/StashActivateAnalyticsSystem.h"

namespace Registries {

void RegisterOfferAnalytics(Composition::Registry& registry) {
    registry.Add<Ecs::Analytics::BackpackOfferAnalytics>("BackpackOfferAnalytics");
    registry.Add<Ecs::Analytics::DailyRewardAnalytics>("DailyRewardAnalytics");
    registry.Add<Ecs::Analytics::OfferClothPurchaseAnalyticsListener>("OfferClothPurchaseAnalyticsListener");
    registry.Add<Ecs::Analytics::OfferStateAnalyticsSystem>("OfferStateAnalyticsSystem");
    registry.Add<Ecs::Analytics::OfferToolsPurchaseAnalyticsListener>("OfferToolsPurchaseAnalyticsListener");
    registry.Add<Ecs::Analytics::PlayerDeathAnalytics>("PlayerDeathAnalytics");
    registry.Add<Ecs::Analytics::SpinnerSlotsAnalytics>("SpinnerSlotsAnalytics");
    registry.Add<Ecs::Analytics::StashActivateAnalyticsSystem>("StashActivateAnalyticsSystem");
}

} // namespace Registries
