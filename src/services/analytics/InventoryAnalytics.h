#pragma once

#include "platform/di/Injection.h"

#include <cstdint>
#include <string>

namespace Zelk::Analytics {

// The sources and sinks of coins; the names are the parameter names and statistics keys.
enum class ECoinsAnalyticsKeys : std::int32_t {
    LvlUp = 0,
    QuestReward = 1,
    Questions = 2,
    AdsCase = 3,
    AllFreeCoins = 4,
    AllCoinsBuy = 5,
    CoinsBalance = 6,
    ShopItems = 7,
    ToolsWindow = 8,
    ToolsCoinsSpent = 9,
    StationSlotBuy = 10,
    StationSlotSpent = 11,
    StationUpgradeBuy = 12,
    StationUpgradeSpent = 13,
    EnergyBuy = 14,
    EnergySpent = 15,
    ReviveBuy = 16,
    ReviveSpent = 17,
    Mutations = 18,
    Decorations = 19,
    ReplacedQuests = 20,
    BoostQuests = 21,
    AttackCancel = 22,
    TubusRerollBuy = 23,
    TubusRerollSpent = 24,
};

// Reports the trade items the player gains for free. Nothing is sent yet: the coin balance events
// come with the store economy's analytics, which override this.
class InventoryAnalytics {
public:
    virtual ~InventoryAnalytics() = default;

    // A trade item gained for nothing (a quest reward, a level-up gift).
    virtual void AddFree(ECoinsAnalyticsKeys key, const std::string& itemId, std::int32_t quantity) {
        static_cast<void>(key);
        static_cast<void>(itemId);
        static_cast<void>(quantity);
    }
};

} // namespace Zelk::Analytics
