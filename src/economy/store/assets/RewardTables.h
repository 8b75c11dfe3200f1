#pragma once

// The rows of the loot box, drop box and daily reward tables, as the products asset holds them.

#include "economy/store/keys/DropboxId.h"
#include "economy/store/keys/TradeItemId.h"
#include "items/storekeeper/ItemId.h"
#include "world/structures/keys/Lootbox/LootBoxId.h"

#include <cstdint>
#include <vector>

namespace Trade {

// One possible content of a loot box and its weight.
struct LootBoxItem {
    TradeItemId Item;
    std::int32_t Quantity = 0;
    float Chance = 0.0f;

    float Probability() const { return Chance; }
};

struct LootBoxEntry {
    Ecs::Lootbox::LootBoxId Id;
    std::vector<Zelk::Storekeeper::ItemId> ConsumableItems;
    std::vector<LootBoxItem> Items;
};

// A loot box a drop box may give, and its weight.
struct PossibleDropboxSpin {
    Ecs::Lootbox::LootBoxId LootboxId;
    float Chance = 0.0f;
};

struct DropboxEntry {
    Ecs::Shared::DropboxId Id;
    std::int32_t DropboxType = 0;
    std::vector<Ecs::Lootbox::LootBoxId> GuaranteedLootboxes;
    std::vector<PossibleDropboxSpin> PossibleLootboxes;

    std::int32_t GuaranteedCount() const { return static_cast<std::int32_t>(GuaranteedLootboxes.size()); }
    std::int32_t PossibleCount() const { return static_cast<std::int32_t>(PossibleLootboxes.size()); }
};

} // namespace Trade

namespace Ui::Offers::Database {

// One day of the daily reward calendar, keyed by its day index from 0. The item Currency.Coins
// means coins.
struct DailyReward {
    std::int32_t Id = 0;
    Zelk::Storekeeper::ItemId Item;
    std::int32_t Amount = 0;
    // Kept with the row; the calendar does not read it.
    bool ResetTimer = false;
    // The day's cell is highlighted.
    bool IsSpecial = false;
    // The day's bonus coins.
    std::int32_t Coins = 0;
    // Listed among the special rewards (the window's strip, the shop's daily drop).
    bool SpecialShow = false;
};

} // namespace Ui::Offers::Database
