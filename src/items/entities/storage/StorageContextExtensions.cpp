/*
 * Builds and changes the two kinds of record that share the Storage context. Mailbox entries, new
 * or loaded, go through one helper, so both get the same set of components; trade counts are made
 * separately and carry a trade item id in place of an item id. Quantity changes are worked out in
 * 64 bits and brought back to 32 by CheckedSum.
 */
#include "items/entities/storage/StorageContextExtensions.h"

#include "core/ids/InstanceIdGenerator.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"

#include <limits>

namespace Ecs::Storekeeper {

namespace {

StorageEntity& NewEntry(StorageContext& context, const Zelk::Storekeeper::ItemId& item, std::int32_t quantity,
                        bool claimable, bool suspended, bool isNew) {
    StorageEntity& entry = *context.CreateEntity();
    entry.AddId(Gaming::InstanceIdGenerator::GetNext());
    entry.AddItemId(item);
    entry.AddQuantity(quantity);
    entry.isClaimable(claimable);
    entry.isSuspended(suspended);
    entry.isNew(isNew);
    entry.AddStorageType(EStorageType::Storage);
    // Set for loaded entries as well as new ones.
    entry.isChanged(true);
    return entry;
}

} // namespace

StorageEntity& StorageContextExtensions::CreateStorageEntity(StorageContext& context,
                                                             const Zelk::Storekeeper::ItemId& item,
                                                             std::int32_t quantity) {
    return NewEntry(context, item, quantity, true, true, true);
}

StorageEntity& StorageContextExtensions::LoadStorageEntity(StorageContext& context, const Trade::StorageEntry& entry) {
    return NewEntry(context, entry.Item, entry.Quantity, entry.IsClaimable, entry.IsSuspended, entry.IsNew);
}

Trade::StorageEntry StorageContextExtensions::ToEntry(const StorageEntity& entry) {
    // Id and IsLatest get fixed values because loading reads neither; the item, the quantity and
    // the three flags are what survive a save and load.
    Trade::StorageEntry saved;
    saved.Id = 0;
    saved.Item = entry.itemId().Id;
    saved.IsSuspended = entry.isSuspended();
    saved.IsClaimable = entry.isClaimable();
    saved.Quantity = entry.quantity().Value;
    saved.IsLatest = false;
    saved.IsNew = entry.isNew();
    return saved;
}

StorageEntity& StorageContextExtensions::CreateTradeItem(StorageContext& context, const Trade::TradeItemId& tradeItem,
                                                         std::int32_t quantity) {
    StorageEntity& record = *context.CreateEntity();
    record.AddId(Gaming::InstanceIdGenerator::GetNext());
    record.AddTradeItemId(tradeItem);
    record.AddQuantity(quantity);
    // The Inventory type keeps trade counts apart from mailbox entries, which have the type
    // Storage.
    record.AddStorageType(EStorageType::Inventory);
    return record;
}

StorageEntity& StorageContextExtensions::GetOrCreate(StorageContext& context, const Trade::TradeItemId& tradeItem) {
    // Returns on the first pass; the loop is only a way to take one element from a set that may be
    // empty.
    for (StorageEntity* record : GetEntitiesWithTradeItemId(context, tradeItem)) return *record;
    return CreateTradeItem(context, tradeItem, 0);
}

// The sum must arrive in 64 bits, or it would have overflowed before the test. For example,
// 2147483640 plus 10 gives 2147483650, which is logged and held at 2147483647.
std::int32_t StorageContextExtensions::CheckedSum(std::int64_t sum, const StorageEntity& record) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    if (sum >= low && sum <= high) return static_cast<std::int32_t>(sum);
    D::Error("[StorageContextExtensions]", "Quantity of", record.ToString(), "held at the limit instead of",
             std::to_string(sum));
    return static_cast<std::int32_t>(sum < low ? low : high);
}

StorageEntity& StorageContextExtensions::IncreaseQuantity(StorageEntity& record, std::int32_t count) {
    // A record without a quantity counts as 0. The 64-bit type makes the addition below run in 64
    // bits.
    const std::int64_t old = record.hasQuantity() ? record.quantity().Value : 0;
    record.ReplaceQuantity(CheckedSum(old + count, record));
    record.isChanged(true);
    return record;
}

StorageEntity& StorageContextExtensions::Decrease(StorageEntity& record, std::int32_t quantity) {
    // Taking 3 from 5 leaves 2, which is stored. Taking 5 from 5 leaves 0, so the record is
    // flagged and still reads 5. A negative quantity raises the count, which is why the result
    // goes through CheckedSum.
    const std::int64_t left = static_cast<std::int64_t>(record.quantity().Value) - quantity;
    if (left < 1) {
        record.isDestroyed(true);
    } else {
        record.ReplaceQuantity(CheckedSum(left, record));
    }
    return record;
}

bool StorageContextExtensions::HasAny(StorageContext& context, const Zelk::Storekeeper::ItemId& item) {
    return Contains(GetEntitiesWithItemId(context, item), 1);
}

bool StorageContextExtensions::HasAny(StorageContext& context, const Trade::TradeItemId& tradeItem) {
    return Contains(GetEntitiesWithTradeItemId(context, tradeItem), 1);
}

// Each record is tested alone and quantities are not added up: two records of 2 do not contain 3.
bool StorageContextExtensions::Contains(const Platform::Ecs::EntitySet<StorageEntity>& records, std::int32_t quantity) {
    for (const StorageEntity* record : records) {
        if (record->hasQuantity() && record->quantity().Value >= quantity) return true;
    }
    return false;
}

} // namespace Ecs::Storekeeper
