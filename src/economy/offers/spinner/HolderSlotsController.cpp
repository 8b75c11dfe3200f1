/*
 * Draws a weighted random index for a reel and hands out the prize found there. The draw is static
 * and keeps no state; the random source comes from the caller. AddItem routes a prize by its type
 * in the trade-item table, either to the trade inventory with an analytics report or to a
 * storekeeper container.
 */
#include "economy/offers/spinner/HolderSlotsController.h"

#include "core/collections/ListExtensions.h"
#include "economy/store/assets/AssetDatabases.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/storekeeper/IStackManipulators.h"
#include "items/storekeeper/ItemId.h"
#include "platform/core/Random.h"
#include "services/analytics/InventoryAnalytics.h"
#include "services/logging/D.h"

#include <string>

namespace Ui::Offers {

std::int32_t HolderSlotsController::GetRandomItem(const std::vector<Trade::LootBoxItem>& items,
                                                  Platform::IRandom& random) {
    return static_cast<std::int32_t>(Zelk::Extensions::ListExtensions::GetByProbability(items, random));
}

std::int32_t HolderSlotsController::GetRandomItem(std::span<const Zelk::Extensions::IProbability* const> items,
                                                  Platform::IRandom& random) {
    return static_cast<std::int32_t>(Zelk::Extensions::ListExtensions::GetByProbability(items, random));
}

void HolderSlotsController::AddItem(Zelk::Storekeeper::ContainerId container, const Trade::LootBoxItem& item) {
    const TradeImplementation::Assets::TradeItemEntry* entry = _tradeItems.Get(item.Item);
    // Without a row the prize's type is unknown, so neither destination can be chosen.
    if (entry == nullptr) return;
    // Everything that is not an Item takes this path and returns, so the container argument plays
    // no part for it.
    if (entry->Type != Trade::ETradeItemType::Item) {
        _inventory.Add(item.Item, item.Quantity);
        _analytics.Add(Zelk::Analytics::ECoinsAnalyticsKeys::AllFreeCoins, item.Item.Value(), item.Quantity);
        return;
    }
    if (!_stacks.Put(container, Zelk::Storekeeper::ItemId(item.Item.Value()), item.Quantity)) {
        D::Error("The prize " + std::to_string(item.Quantity) + " of \"" + item.Item.Value() +
                 "\" did not fit into the container " + container.ToString() + "!");
    }
    // Reached whether or not Put succeeded; when no entity has the container, nothing is marked.
    if (StorekeeperEntity* holder = GetEntityWithContainer(_storekeeper, container)) holder->isChanged(true);
}

} // namespace Ui::Offers
