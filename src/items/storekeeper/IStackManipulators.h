#pragma once

#include "items/storekeeper/ContainerId.h"
#include "items/storekeeper/ICell.h"
#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/ItemInstanceId.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace Zelk::Storekeeper {

// A kind and a quantity of it.
using ItemAmount = std::pair<ItemId, std::int32_t>;

// Count-based operations over a list of cells, in list order; the cells may belong to several
// containers. Partly filled stacks of a kind are topped up before empty cells are opened, and
// every cell that receives a new stack gets a new instance. Quantities are not negative.
class IStackCellsManipulator {
public:
    virtual ~IStackCellsManipulator() = default;

    // All or nothing: on false no cell and no instance number has changed.
    [[nodiscard]] virtual bool Put(CellSpan cells, const ItemId& id, std::int32_t quantity) = 0;
    // As much as fits: whether everything was placed, and the quantity that found no place.
    virtual std::pair<bool, std::int32_t> PutAny(CellSpan cells, const ItemId& id, std::int32_t quantity) = 0;
    // Silent on a shortfall: check Count first when the whole amount matters.
    virtual void Remove(CellSpan cells, const ItemId& id, std::int32_t amount) = 0;
    virtual void RemoveAll(CellSpan cells, const ItemId& id) = 0;
    // True when Put would succeed, and also for a mergeable kind of which some fits.
    virtual bool IsEnoughSpace(CellSpan cells, const ItemId& id, std::int32_t amount) = 0;
    // Each entry is judged against the cells as they are and costs at most one free cell.
    virtual bool IsEnoughSpace(CellSpan cells, std::span<const ItemAmount> entries) = 0;
    virtual std::int32_t Count(CellSpan cells, const ItemId& id) = 0;
    virtual bool Contains(CellSpan cells, const ItemId& id) = 0;
    // The first of the ids (in their order) that some cell holds; the default id when none.
    virtual std::pair<bool, ItemId> ContainsAnyOf(CellSpan cells, std::span<const ItemId> ids) = 0;
    virtual std::pair<bool, ItemInstanceId> FindAnyInstanceOf(CellSpan cells, const ItemId& id) = 0;
    // The order of the ids comes before the order of the cells.
    virtual std::pair<bool, ItemInstanceId> FindAnyInstanceOf(CellSpan cells, std::span<const ItemId> ids) = 0;
    // Empties the buffer, then appends per id and per cell; whether anything was found.
    virtual bool FindAllInstancesOf(CellSpan cells, std::span<const ItemId> ids,
                                    std::vector<ItemInstanceId>& buffer) = 0;
};

// The same operations over the cells of one container, in index order, plus two of its own.
class IStackManipulator {
public:
    virtual ~IStackManipulator() = default;

    [[nodiscard]] virtual bool Put(ContainerId container, const ItemId& id, std::int32_t quantity) = 0;
    virtual std::pair<bool, std::int32_t> PutAny(ContainerId container, const ItemId& id, std::int32_t quantity) = 0;
    virtual void Remove(ContainerId container, const ItemId& id, std::int32_t amount) = 0;
    virtual void RemoveAll(ContainerId container, const ItemId& id) = 0;
    virtual bool IsEnoughSpace(ContainerId container, const ItemId& id, std::int32_t amount) = 0;
    virtual bool IsEnoughSpace(ContainerId container, std::span<const ItemAmount> entries) = 0;
    virtual std::int32_t Count(ContainerId container, const ItemId& id) = 0;
    virtual bool Contains(ContainerId container, const ItemId& id) = 0;
    virtual std::pair<bool, ItemId> ContainsAnyOf(ContainerId container, std::span<const ItemId> ids) = 0;
    virtual std::pair<bool, ItemInstanceId> FindAnyInstanceOf(ContainerId container, const ItemId& id) = 0;
    virtual std::pair<bool, ItemInstanceId> FindAnyInstanceOf(ContainerId container, std::span<const ItemId> ids) = 0;
    virtual bool FindAllInstancesOf(ContainerId container, std::span<const ItemId> ids,
                                    std::vector<ItemInstanceId>& buffer) = 0;
    // Appends one (kind, total) per kind held, then sorts the whole buffer by total: smallest first
    // when sortSmallToLarge, largest first otherwise; equal totals keep their order.
    virtual void PackedItems(ContainerId container, std::vector<ItemAmount>& buffer, bool sortSmallToLarge) = 0;
    // The room for the kind over the unbroken cells: empty ones and those holding it. Cells above
    // their capacity count negative.
    virtual std::int32_t GetAvailableSpace(ContainerId container, const ItemId& id) = 0;
};

} // namespace Zelk::Storekeeper
