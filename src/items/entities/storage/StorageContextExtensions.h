#pragma once

// How the game makes, changes, tests and saves the records of the Storage context: mailbox entries
// (an item and its quantity, waiting to be claimed) and trade counts (a trade item and how many the
// player owns).

#include "ecs/Storage/StorageContext.h"
#include "items/entities/storage/StorageEntry.h"
#include "platform/ecs/EntityIndex.h"

#include <cstdint>

namespace Ecs::Storekeeper {

struct StorageContextExtensions {
    // A new mailbox entry: Claimable, Suspended and New, and Changed so its arrival is announced.
    static StorageEntity& CreateStorageEntity(StorageContext& context, const Zelk::Storekeeper::ItemId& item,
                                              std::int32_t quantity);
    // A mailbox entry from its saved form, under a fresh id (the saved one is not used).
    static StorageEntity& LoadStorageEntity(StorageContext& context, const Trade::StorageEntry& entry);
    // The saved form of a mailbox entry; Id 0 and IsLatest false.
    static Trade::StorageEntry ToEntry(const StorageEntity& entry);

    // A new trade count, not marked Changed.
    static StorageEntity& CreateTradeItem(StorageContext& context, const Trade::TradeItemId& tradeItem,
                                          std::int32_t quantity);
    // The first record of the trade item, or a new count of 0.
    static StorageEntity& GetOrCreate(StorageContext& context, const Trade::TradeItemId& tradeItem);

    // Adds count (negative lowers it, possibly to 0 or below) and marks Changed. The quantity stops at
    // the 32-bit limits with a logged error rather than wrap.
    static StorageEntity& IncreaseQuantity(StorageEntity& record, std::int32_t count);
    // Takes quantity away; what would be left below 1 flags the record Destroyed and keeps its
    // quantity. Not announced.
    static StorageEntity& Decrease(StorageEntity& record, std::int32_t quantity);

    // Whether some record of the item, or of the trade item, holds at least 1.
    static bool HasAny(StorageContext& context, const Zelk::Storekeeper::ItemId& item);
    static bool HasAny(StorageContext& context, const Trade::TradeItemId& tradeItem);
    // Whether some record of the set holds at least quantity.
    static bool Contains(const Platform::Ecs::EntitySet<StorageEntity>& records, std::int32_t quantity);

    // The sum, held to the 32-bit range; logs an error naming the record when it had to hold it.
    static std::int32_t CheckedSum(std::int64_t sum, const StorageEntity& record);
};

} // namespace Ecs::Storekeeper
