/*
 * Registers the daily reward classes with the composition registry, each under its own name as a
 * string.
 */
#include "economy/offers/rewards/DailyNotification.h"
#include "economy/offers/rewards/DailyRewardChangedSystem.h"
#include "economy/offers/rewards/DailyRewardClaimer.h"
#include "economy/offers/rewards/DailyRewardModel.h"
#include "economy/offers/rewards/GiveRewardHandler.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterDailyReward(Composition::Registry& registry) {
    registry.Add<DailyRewards::DailyNotification>("DailyNotification");
    registry.Add<DailyRewards::DailyRewardChangedSystem>("DailyRewardChangedSystem");
    registry.Add<DailyRewards::DailyRewardClaimer>("DailyRewardClaimer");
    registry.Add<DailyRewards::DailyRewardModel>("DailyRewardModel");
    // Its Injection lists no interface; DailyRewardClaimer asks for it by its concrete type.
    registry.Add<DailyRewards::GiveRewardHandler>("GiveRewardHandler");
}

} // namespace Registries
