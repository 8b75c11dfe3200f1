/*
 * Defines the coin keys and turns each into its text name through a table indexed by the enum's
 * value. The enum and the table are two separate lists that have to agree in order and length.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Zelk::Analytics {

// The sources and sinks of coins; the names are the parameter names and statistics keys.
enum class ECoinsAnalyticsKeys : std::int32_t {
    // Values run from 0 without gaps because ToString uses them directly as table positions.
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

// Entry n names the key with value n, so AdsCase = 3 is the fourth entry. A new key needs a name
// at the same position and a larger array size; a size raised without a name leaves an empty
// entry, which the compiler accepts.
inline constexpr std::array<std::string_view, 25> ECoinsAnalyticsKeysNames = {
    "LvlUp",          "QuestReward",       "Questions",        "AdsCase",          "AllFreeCoins",
    "AllCoinsBuy",    "CoinsBalance",      "ShopItems",        "ToolsWindow",      "ToolsCoinsSpent",
    "StationSlotBuy", "StationSlotSpent",  "StationUpgradeBuy", "StationUpgradeSpent", "EnergyBuy",
    "EnergySpent",    "ReviveBuy",         "ReviveSpent",      "Mutations",        "Decorations",
    "ReplacedQuests", "BoostQuests",       "AttackCancel",     "TubusRerollBuy",   "TubusRerollSpent"};

// The key's name; a value outside the table is its number.
inline std::string ToString(ECoinsAnalyticsKeys key) {
    const auto index = static_cast<std::int32_t>(key);
    // The lower bound is tested while the index is still signed, before the cast to size_t. So 24
    // gives "TubusRerollSpent", while 25 gives "25" and -1 gives "-1".
    if (index >= 0 && index < static_cast<std::int32_t>(ECoinsAnalyticsKeysNames.size()))
        return std::string(ECoinsAnalyticsKeysNames[static_cast<std::size_t>(index)]);
    return std::to_string(index);
}

} // namespace Zelk::Analytics
