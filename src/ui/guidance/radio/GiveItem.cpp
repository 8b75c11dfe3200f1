/*
 * Routes a reward by its type to the storage strategy or the trade inventory; each case returns by
 * itself, so a type without a case falls through to the exception at the end.
 */
#include "ui/guidance/radio/GiveItem.h"

#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "items/entities/storage/GiveStrategies.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "services/analytics/InventoryAnalytics.h"

namespace Ui::Radio {

void GiveItem::Give(Trade::ETradeItemType type, const std::string& id, std::int32_t quantity) {
    switch (type) {
    case Trade::ETradeItemType::Item:
        // What finds no room is not given, as with every radio gift.
        (void)_give.GiveToPlayer(Zelk::Storekeeper::ItemId(id), quantity);
        return;
    case Trade::ETradeItemType::Booster:
        _inventory.Add(Trade::TradeItemId(id), quantity);
        return;
    // Free coins are credited under the ordinary coins id, and the analytics get that same id: 50
    // free coins are added and recorded as 50 coins. Items and boosters make no analytics entry
    // here.
    case Trade::ETradeItemType::Currency: {
        const std::string currency =
            id == Trade::TradeItemIdKeys::FreeCoinsId ? std::string(Trade::TradeItemIdKeys::CoinsId) : id;
        _inventory.Add(Trade::TradeItemId(currency), quantity);
        _inventoryAnalytics.Add(Zelk::Analytics::ECoinsAnalyticsKeys::AllCoinsBuy, currency, quantity);
        return;
    }
    }
    throw Platform::ArgumentOutOfRangeException("type", "Specified argument was out of the range of valid values.");
}

} // namespace Ui::Radio
