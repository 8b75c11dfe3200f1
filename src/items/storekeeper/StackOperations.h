#pragma once

#include "items/storekeeper/IStackManipulators.h"
#include "items/storekeeper/ItemServices.h"
#include "items/storekeeper/PackedItemsComparer.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace Zelk::Storekeeper::Detail {

// The algorithms of both stack manipulators over a span of cells in cell order. The scratch
// storage is per instance and keeps its capacity, so after warm-up the puts allocate nothing but
// the instances the factory makes. Not re-entrant (checked in debug builds).
class StackOperations {
public:
    StackOperations(IItemsDatabase& items, IItemsFactory& factory, std::string_view owner);

    [[nodiscard]] bool Put(CellSpan cells, const ItemId& id, std::int32_t quantity);
    std::pair<bool, std::int32_t> PutAny(CellSpan cells, const ItemId& id, std::int32_t quantity);
    void Remove(CellSpan cells, const ItemId& id, std::int32_t amount);
    void RemoveAll(CellSpan cells, const ItemId& id);
    bool IsEnoughSpace(CellSpan cells, const ItemId& id, std::int32_t amount);
    bool IsEnoughSpace(CellSpan cells, std::span<const ItemAmount> entries);
    std::int32_t Count(CellSpan cells, const ItemId& id) const;
    bool Contains(CellSpan cells, const ItemId& id) const;
    std::pair<bool, ItemId> ContainsAnyOf(CellSpan cells, std::span<const ItemId> ids) const;
    std::pair<bool, ItemInstanceId> FindAnyInstanceOf(CellSpan cells, const ItemId& id) const;
    std::pair<bool, ItemInstanceId> FindAnyInstanceOf(CellSpan cells, std::span<const ItemId> ids) const;
    bool FindAllInstancesOf(CellSpan cells, std::span<const ItemId> ids, std::vector<ItemInstanceId>& buffer) const;
    void PackedItems(CellSpan cells, std::vector<ItemAmount>& buffer, bool sortSmallToLarge);
    std::int32_t GetAvailableSpace(CellSpan cells, const ItemId& id) const;

private:
    struct PlannedCell {
        ICell* cell;
        std::int32_t quantity;
    };

    void CheckNotNegative(const ItemId& id, std::int32_t quantity) const;
    // Records in _transaction the accepting cells up to the first that can take the rest; true
    // when they take everything. remaining is left at what they can't take.
    bool PlanUsed(CellSpan cells, const Item& item, std::int64_t& remaining);
    // Adds up to amount to the recorded cells, each to its capacity in turn.
    void TopUp(const Item& item, std::int64_t amount);
    static bool FitsInUsed(CellSpan cells, const Item& item, std::int64_t& remaining);
    static bool FitsInFree(CellSpan cells, const Item& item, std::int64_t& remaining);

    IItemsDatabase& _items;
    IItemsFactory& _factory;
    std::string_view _owner;
    std::vector<ICell*> _transaction;
    std::vector<PlannedCell> _plan;
    std::vector<std::pair<const ItemId*, std::int64_t>> _pack;
    PackedItemsComparer _comparer;
    bool _busy = false;
};

} // namespace Zelk::Storekeeper::Detail
