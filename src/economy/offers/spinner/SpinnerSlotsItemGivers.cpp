/*
 * Delivers a spinner prize for each of the two scenes. The trade item's type picks the route:
 * types other than Item go to the inventory with an analytics record, while items go to the player
 * or to storage. GiveItem returns true when the prize went to the mailbox.
 */
#include "economy/offers/spinner/SpinnerSlotsItemGivers.h"

#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/assets/RewardTables.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "items/entities/storage/GiveStrategies.h"
#include "items/entities/storage/IStorage.h"
#include "items/storekeeper/ItemId.h"
#include "services/analytics/InventoryAnalytics.h"

namespace Ui::Offers {

namespace {

// A currency or booster prize: into the trade inventory, reported as an advert case's free gain.
void GiveTradeItem(const Trade::LootBoxItem& item, Trade::IInventory& inventory,
                   Zelk::Analytics::InventoryAnalytics& analytics) {
    inventory.Add(item.Item, item.Quantity);
    analytics.AddFree(Zelk::Analytics::ECoinsAnalyticsKeys::AdsCase, item.Item.Value(), item.Quantity);
}

} // namespace

bool GameplaySpinnerSlotsItemGiver::GiveItem(const Trade::LootBoxItem& item,
                                             const TradeImplementation::Assets::TradeItemEntry& entry) {
    if (entry.Type != Trade::ETradeItemType::Item) {
        GiveTradeItem(item, _inventory, _analytics);
        return false;
    }
    const Zelk::Storekeeper::ItemId id(item.Item.Value());
    // Without a player entity, or with one that has no id yet, there is nobody to give to, so the
    // whole quantity goes to storage.
    const GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasId()) {
        _storage.Add(id, item.Quantity);
        return true;
    }
    // The strategy's answer is turned round: true from Give means the player got the item, so the
    // mailbox result is false. Nothing is added to storage here after a false answer.
    return !_give.Give(player->id().Value, id, item.Quantity);
}

bool MapSpinnerSlotsItemGiver::GiveItem(const Trade::LootBoxItem& item,
                                        const TradeImplementation::Assets::TradeItemEntry& entry) {
    if (entry.Type != Trade::ETradeItemType::Item) {
        GiveTradeItem(item, _inventory, _analytics);
        return false;
    }
    _storage.Add(Zelk::Storekeeper::ItemId(item.Item.Value()), item.Quantity);
    return true;
}

} // namespace Ui::Offers
