#pragma once

// Who hears about the Storage records: the mailbox's listeners hear of its entries, the trade
// inventory's of the trade items' counts.

#include "economy/store/keys/TradeItemId.h"
#include "ecs/Storage/StorageFwd.h"
#include "items/storekeeper/ItemId.h"

namespace Ecs::Storekeeper {

class IOnStorageChangedListener {
public:
    virtual ~IOnStorageChangedListener() = default;
    virtual void OnStorageChange(StorageEntity& entry) = 0;
    virtual void OnItemRemoved(const Zelk::Storekeeper::ItemId& item) = 0;
};

class IOnTradeInventoryChangedListener {
public:
    virtual ~IOnTradeInventoryChangedListener() = default;
    virtual void OnInventoryChange(StorageEntity& tradeItem) = 0;
    virtual void OnItemRemoved(const Trade::TradeItemId& tradeItem) = 0;
};

} // namespace Ecs::Storekeeper
