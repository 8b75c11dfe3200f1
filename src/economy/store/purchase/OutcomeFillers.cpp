#include "economy/store/purchase/OutcomeFillers.h"

#include "economy/store/IProduct.h"
#include "economy/store/IStore.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/purchase/IBuyNotificator.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Storage/StorageEntity.h"
#include "items/entities/storage/GiveStrategies.h"
#include "items/entities/storage/IStorage.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "services/analytics/InventoryAnalytics.h"

#include <utility>

namespace TradeImplementation {

SplitOutcomeFiller::SplitOutcomeFiller(const SplitOutcomeFillerNeeds& needs) : Keeps(needs) {}

void SplitOutcomeFiller::Finalize(const Trade::IProduct& product) {
    for (const Trade::ItemRecord& record : product.Outcome().List) {
        switch (record.Type) {
        case Trade::ETradeItemType::Currency: {
            // Free coins are coins once they are the player's.
            Trade::TradeItemId id = record.Id.Value() == Trade::TradeItemIdKeys::FreeCoinsId
                                        ? Trade::TradeItemId(std::string(Trade::TradeItemIdKeys::CoinsId))
                                        : record.Id;
            _inventory.Add(id, record.Quantity);
            _gains.Add(Zelk::Analytics::ECoinsAnalyticsKeys::AllCoinsBuy, id.Value(), record.Quantity);
            break;
        }
        case Trade::ETradeItemType::Booster:
        case Trade::ETradeItemType::Item: {
            StorageEntity& entry = _storage.Add(Zelk::Storekeeper::ItemId(record.Id.Value()), record.Quantity);
            entry.isClaimable(record.Type == Trade::ETradeItemType::Item);
            break;
        }
        default:
            throw Platform::ArgumentOutOfRangeException("Type", "The record " + record.Id.Value() + " of " +
                                                                    product.Id().Value() + " has an unknown type " +
                                                                    Trade::ToString(record.Type));
        }
    }
    _bus.Fire(Trade::ProductPurchasedSignal{product});
}

EBuyTargetStorage OutcomeGameplayFiller::GetTargetStorage(bool toInventory, bool toMailbox) {
    if (toInventory && toMailbox) return EBuyTargetStorage::InventoryAndMailbox;
    if (toInventory) return EBuyTargetStorage::Inventory;
    if (toMailbox) return EBuyTargetStorage::Mailbox;
    return EBuyTargetStorage::None;
}

std::string ToString(EBuyTargetStorage target) {
    switch (target) {
    case EBuyTargetStorage::None:
        return "None";
    case EBuyTargetStorage::Inventory:
        return "Inventory";
    case EBuyTargetStorage::Mailbox:
        return "Mailbox";
    case EBuyTargetStorage::InventoryAndMailbox:
        return "InventoryAndMailbox";
    }
    return std::to_string(static_cast<std::int32_t>(target));
}

void OutcomeGameplayFiller::Initialize() {
    _token = _bus.Subscribe<Trade::ProductPurchasedSignal>(
        [this](const Trade::ProductPurchasedSignal& signal) { HandOver(signal.Product.Id().Value()); });
    _subscribed = true;
}

void OutcomeGameplayFiller::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    // A token already gone is as unsubscribed as it needs to be.
    (void)_bus.Unsubscribe<Trade::ProductPurchasedSignal>(_token);
}

void OutcomeGameplayFiller::OnLocationLoaded() { HandOver(CrateIcon); }

void OutcomeGameplayFiller::HandOver(const std::string& icon) {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasId()) return;
    const InstanceId receiver = player->id().Value;
    bool given = false;
    bool left = false;
    bool kept = false; // a new entry that is not the player's to take (a booster)
    // Giving may add entries (the overflow of a safe give): walk a copy.
    std::vector<StorageEntity*> entries;
    for (StorageEntity* entry : _storage.GetAll()) entries.push_back(entry);
    for (StorageEntity* entry : entries) {
        if (!entry->isNew()) continue;
        entry->isNew(false);
        if (!entry->isClaimable()) {
            kept = true;
            continue;
        }
        if (_give.TryGive(receiver, entry->itemId().Id, entry->quantity().Value)) {
            entry->isDestroyed(true);
            given = true;
        } else {
            left = true;
        }
    }
    // Goods that only stayed in the mailbox are told as such, not as the player's inventory; beside
    // items handed over, a booster left behind is not worth a second place in the notice.
    _notificator.SetMessage(icon, GetTargetStorage(given, left || (kept && !given)));
    _save.Save(false);
}

void OutcomeMapFiller::Initialize() {
    _token = _bus.Subscribe<Trade::ProductPurchasedSignal>([this](const Trade::ProductPurchasedSignal& signal) {
        _notificator.SetMessage(signal.Product.Id().Value(), EBuyTargetStorage::Mailbox);
        _save.Save(false);
    });
    _subscribed = true;
}

void OutcomeMapFiller::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    // A token already gone is as unsubscribed as it needs to be.
    (void)_bus.Unsubscribe<Trade::ProductPurchasedSignal>(_token);
}

} // namespace TradeImplementation
