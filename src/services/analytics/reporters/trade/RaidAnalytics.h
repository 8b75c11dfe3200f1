#pragma once

// The raids' analytics: the fuel spent and bought, the timer, deaths and returns, each sent as
// "Raid" with one parameter, most of them with the running total of their counter.

#include "combat/keys/Raids/ERaidDifficult.h"
#include "items/storekeeper/ItemId.h"
#include "platform/core/Hash.h"
#include "platform/di/Injection.h"
#include "world/map/ui/results/LocationResultRoles.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Trade {
class IProduct;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Analytics {

// What RaidAnalytics keeps.
struct RaidAnalyticsNeeds {
    Zelk::Statistics::IStatistics& _statistics;
    Zelk::Analytics::IAnalytics& _analytics;
};

class RaidAnalytics final : public ::Ui::LocationResult::IReturnToBaseAnalytics,
                            private Platform::Di::Keeps<RaidAnalyticsNeeds> {
public:
    using Loot =
        std::unordered_map<::Zelk::Storekeeper::ItemId, std::int32_t, Platform::Hash<::Zelk::Storekeeper::ItemId>>;
    using Injection = Platform::Di::Interfaces<RaidAnalytics, ::Ui::LocationResult::IReturnToBaseAnalytics>;
    using Keeps::Keeps;

    // Entering a raid, in this order.
    void RaidStarted();
    void GasSpent(std::int32_t fuelSpent);
    void Difficulty(::Ecs::Raids::ERaidDifficult difficult);
    // Fuel bought, with what the trade inventory holds of it, then the purchase itself.
    void GasBuy(std::int32_t fuelBuy);
    // Only a price paid in coins counts the coins and the fuel, and sends the two coin events.
    void OnPurchaseGas(const ::Trade::IProduct& product);
    void NoGasWnd();
    void TimerShow();
    void SkipTimer(std::int32_t coins);
    void DeathAndReturnToBase();
    void DeathAndRevival();
    void OnReturn() override;
    // Left the game while in a raid: on the death screen or not.
    void Minimize(bool isDeathScreen);
    // What was taken in a raid has no event of its own: nothing is sent.
    void RaidResources(const Loot& collectedLoot);

private:
    void Send(const std::string& parameter, const std::string& value);
    void CountAndSend(const std::string& parameter, double amount);
};

} // namespace Ecs::Analytics
