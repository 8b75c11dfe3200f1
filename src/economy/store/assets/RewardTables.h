#pragma once

// The rows of the loot box, loot crate, drop box and daily reward tables, as the products asset
// holds them.

#include "core/collections/ListExtensions.h"
#include "economy/store/keys/ProductAliasId.h"
#include "economy/store/keys/TradeItemId.h"
#include "items/storekeeper/EGrade.h"
#include "items/storekeeper/ItemId.h"
#include "ui/inventory/dropboxes/keys/DropboxEntry.h"
#include "world/structures/keys/Lootbox/LootBoxId.h"
#include "world/structures/keys/Lootbox/LootCrateId.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Trade {

// One possible content of a loot box; its chance is its weight in a weighted pick.
struct LootBoxItem final : Zelk::Extensions::IProbability {
    TradeItemId Item;
    std::int32_t Quantity = 0;
    float Chance = 0.0f;

    LootBoxItem() = default;
    LootBoxItem(TradeItemId item, std::int32_t quantity, float chance)
        : Item(std::move(item)), Quantity(quantity), Chance(chance) {}

    float Probability() const override { return Chance; }

    friend bool operator==(const LootBoxItem& a, const LootBoxItem& b) {
        return a.Item == b.Item && a.Quantity == b.Quantity && a.Chance == b.Chance;
    }
};

// A key that opening a loot box costs: that many of the trade item.
struct LootBoxConsumableItem {
    TradeItemId Item;
    std::int32_t Quantity = 0;
};

struct LootBoxEntry {
    Ecs::Lootbox::LootBoxId Id;
    // The keys; a loot box without any opens for free.
    std::vector<LootBoxConsumableItem> ConsumableItems;
    std::vector<LootBoxItem> Items;
};

// A loot crate a chest of its grade may deliver: how long it takes to open, its weight among the
// crates of that grade, the alias of its boost products and one loot box per slot-machine reel.
struct LootCrateEntry final : Zelk::Extensions::IProbability {
    Ecs::Lootbox::LootCrateId Id;
    std::int32_t Duration = 0;
    float Chance = 0.0f;
    Trade::ProductAliasId ProductAliasId;
    Zelk::Storekeeper::EGrade Grade = Zelk::Storekeeper::EGrade::None;
    std::vector<Ecs::Lootbox::LootBoxId> Content;

    float Probability() const override { return Chance; }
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
