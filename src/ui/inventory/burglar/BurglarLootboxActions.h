#pragma once

// The burglar panel's buttons as calls of the crate operations, in one place.

#include "ecs/Lootbox/LootboxFwd.h"

namespace Ecs::Lootbox {
class LootboxClaimer;
class LootboxOpener;
class LootboxPurchaser;
} // namespace Ecs::Lootbox

namespace Ui::Inventory {

struct BurglarLootboxActions {
    static void BuyOpen(::Ecs::Lootbox::LootboxPurchaser& purchaser, LootboxEntity& slot);
    // Free opening is not offered (its button never shows): the tap does nothing.
    static void BuyFree(LootboxEntity& slot);
    static void DecreaseTimer(::Ecs::Lootbox::LootboxPurchaser& purchaser, LootboxEntity& slot);
    static void StartOpening(::Ecs::Lootbox::LootboxOpener& opener, LootboxEntity& slot);
    static void OpenQueued(::Ecs::Lootbox::LootboxOpener& opener);
    static void Open(::Ecs::Lootbox::LootboxOpener& opener, LootboxEntity& slot);
    static void GetItems(::Ecs::Lootbox::LootboxClaimer& claimer, LootboxEntity& slot);
};

} // namespace Ui::Inventory
