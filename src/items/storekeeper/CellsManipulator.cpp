/*
 * Changes the stacks of single cells, looked up by id, and keeps item instances in step with them.
 * Filling an empty cell creates an instance, clearing a cell or merging its whole stack away
 * destroys one, and an exchange does neither. Sums are compared with the capacity in 64 bits.
 * Split takes from the source first and then has Put fill the free cell, so its amount must
 * already fit there.
 */
#include "items/storekeeper/CellsManipulator.h"

#include "core/strings/StringExtensions.h"
#include "items/storekeeper/StackMath.h"

#include <algorithm>

namespace Zelk::Storekeeper {

using StackMath::Capacity;
using StackMath::Room;
using Zelk::Extensions::StringExtensions::FormatFrom;

namespace {

template <typename... TArgs>
[[noreturn]] void Fail(std::string_view format, const TArgs&... arguments) {
    throw CellsManipulator::InventoryException(FormatFrom(format, arguments...));
}

} // namespace

void CellsManipulator::Put(CellId cellId, const ItemId& id, std::int32_t amount) {
    if (amount < 1) Fail("Trying to put a zero or less items. {0} {1}<=0", id, amount);
    ICell& cell = *_cells.Get(cellId);

    if (cell.IsEmpty()) {
        const Item& item = _items.Get(id);
        const std::int64_t capacity = Capacity(item, cell);
        // A kind that does not stack is accepted only as exactly 1; the capacity serves just the
        // message here.
        if (!item.IsStackable()) {
            if (amount != 1)
                Fail("Trying to put a stack of items, that not a stackable. {0} {1}>{2}", id, amount, capacity);
            cell.Set(_factory.Create(id), 1);
        } else if (amount <= capacity) {
            cell.Set(_factory.Create(id), amount);
        } else if (item.IsMergeable) {
            // A mergeable kind keeps what fits; the excess is dropped.
            cell.Set(_factory.Create(id), StackMath::ToInt32(capacity));
        } else {
            Fail("Trying to put a stack, that exceeds a stackSize of cell. {0} {1}>{2}", id, amount, capacity);
        }
        return;
    }

    if (!cell.Contains(id)) Fail("Cell not empty and don't contains a same item. {0} {1}", id, cell.Item().Target);

    const Item& item = _items.Get(id);
    if (!item.IsStackable()) Fail("Cell not empty and don't contains a same item. {0} {1}", id, cell.Item().Target);
    const std::int64_t capacity = Capacity(item, cell);
    // Widened before adding, so two large 32-bit counts cannot overflow. With a capacity of 20, 15
    // held and 10 put, the total is 25: a mergeable kind with room 5 gains 5 and drops the rest,
    // another kind throws and leaves the cell unchanged.
    const std::int64_t total = std::int64_t{cell.Quantity()} + amount;
    const std::int64_t room = Room(item, cell);
    if (total <= capacity) {
        cell.Add(amount);
    } else if (item.IsMergeable && room > 0) {
        cell.Add(static_cast<std::int32_t>(room));
    } else {
        // Also a cell at or above its capacity: adding a negative room would lose items.
        Fail("Result stack is exceeds a stackSize of cell. {0} {1}>{2}", id, total, capacity);
    }
}

void CellsManipulator::Swap(CellId movedId, CellId destinationId) {
    // Without this, 3 items in a cell of capacity 10 would merge with themselves to 6 and then be
    // destroyed and reset.
    if (movedId == destinationId) return;
    ICell& moved = *_cells.Get(movedId);
    ICell& destination = *_cells.Get(destinationId);
    if (destination.IsBroken()) return;
    if (destination.IsEmpty()) {
        moved.Swap(destination);
        return;
    }

    const Item& item = _items.Get(destination.Item().Target);
    if (moved.Item().Target != destination.Item().Target || !item.IsStackable()) {
        moved.Swap(destination);
        return;
    }

    const std::int64_t capacity = Capacity(item, destination);
    if (std::int64_t{moved.Quantity()} + destination.Quantity() <= capacity) {
        destination.Add(moved.Quantity());
        const ItemInstanceId instance = moved.Item();
        // The merged stack goes on under the destination's instance, so the moved one is destroyed
        // before its cell forgets it.
        _factory.Destroy(instance);
        moved.Reset();
        return;
    }

    // A full or over-full destination exchanges instead: a negative amount would pull items back.
    const std::int64_t amount = std::min<std::int64_t>(Room(item, destination), moved.Quantity());
    if (amount <= 0) {
        moved.Swap(destination);
        return;
    }
    // Partial fill: 10 moved onto 15 with a capacity of 20 shifts 5 and leaves 5 behind, and both
    // cells keep their instances.
    moved.Remove(static_cast<std::int32_t>(amount));
    destination.Add(static_cast<std::int32_t>(amount));
}

void CellsManipulator::ClearCell(CellId cellId) {
    ICell& cell = *_cells.Get(cellId);
    if (cell.IsEmpty()) return;
    const ItemInstanceId instance = cell.Item();
    _factory.Destroy(instance);
    cell.Reset();
}

void CellsManipulator::Split(CellId cellId) {
    ICell& cell = *_cells.Get(cellId);
    if (cell.Quantity() < 2) return;
    ICell* free = _containers.FindEmpty(cell.Container());
    if (free == nullptr) return;

    // A copy, so the Put below does not depend on what the source cell holds after Remove.
    const ItemId kind = cell.Item().Target;
    const std::int64_t half = StackMath::SplitAmount(_items.Get(kind), cell, *free);
    // Decided before Remove, so a split that can move nothing leaves the source untouched. A stack
    // of 7 gives 3 and keeps 4 when the free cell takes that many.
    if (half < 1) return;
    cell.Remove(static_cast<std::int32_t>(half));
    Put(free->Id(), kind, static_cast<std::int32_t>(half));
}

} // namespace Zelk::Storekeeper
