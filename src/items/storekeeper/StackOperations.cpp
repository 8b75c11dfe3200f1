/*
 * Spreads item quantities over a span of cells, using stacks of the same kind first and free cells
 * for the rest, and answers questions about such cells. A put begins with PlanUsed, which records
 * the cells that can take more and works out what they leave over; TopUp then fills the recorded
 * cells, and ShareOutOverFreeCells deals out the leftover as new stacks. The recorded lists are
 * members reused from call to call, so Put, PutAny and PackedItems hold a ReentryGuard while they
 * use them. Sums are kept in 64 bits and narrowed when they are handed out.
 */
#include "items/storekeeper/StackOperations.h"

#include "items/storekeeper/ReentryGuard.h"
#include "items/storekeeper/StackMath.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <string>

namespace Zelk::Storekeeper::Detail {

using StackMath::Capacity;
using StackMath::IsAccepting;
using StackMath::IsFree;
using StackMath::Room;

namespace {

// Small buffers are sorted in place (stable, no allocation); large ones by the library's stable sort.
constexpr std::size_t InPlaceSortLimit = 64;

// An insertion sort up to and including 64 entries. The strict less stops the walk at an equal
// entry, which keeps equals in their old order. Quantities 5, 3, 4 sorted upwards become 3, 5, 4
// and then 3, 4, 5, each rotate moving entry i down to position j.
template <typename TLess>
void StableSort(std::vector<ItemAmount>& buffer, const TLess& less) {
    if (buffer.size() > InPlaceSortLimit) {
        std::stable_sort(buffer.begin(), buffer.end(), less);
        return;
    }
    for (std::size_t i = 1; i < buffer.size(); ++i) {
        std::size_t j = i;
        while (j > 0 && less(buffer[i], buffer[j - 1])) --j;
        if (j != i)
            std::rotate(buffer.begin() + static_cast<std::ptrdiff_t>(j),
                        buffer.begin() + static_cast<std::ptrdiff_t>(i),
                        buffer.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
}

// Hands each free cell that can take something of the kind its share of remaining, in cell
// order, until nothing remains. A kind that fits no item into a cell never gets a stack of 0.
template <typename TReceive>
void ShareOutOverFreeCells(CellSpan cells, const Item& item, std::int64_t& remaining, const TReceive& receive) {
    for (const CellPtr& cell : cells) {
        if (remaining <= 0) return;
        if (!IsFree(*cell)) continue;
        const std::int64_t capacity = Capacity(item, *cell);
        if (capacity < 1) continue;
        // With 25 remaining and three free cells of capacity 10, the shares are 10, 10 and 5. The
        // cast is lossless because remaining starts from a 32-bit quantity and only shrinks.
        const std::int64_t take = std::min(remaining, capacity);
        receive(*cell, static_cast<std::int32_t>(take));
        remaining -= take;
    }
}

} // namespace

// The owner's text is viewed, not copied, so it must outlive this object. The reserved 8 entries
// are a starting size, and larger plans grow the vectors.
StackOperations::StackOperations(IItemsDatabase& items, IItemsFactory& factory, std::string_view owner)
    : _items(items), _factory(factory), _owner(owner) {
    _transaction.reserve(8);
    _plan.reserve(8);
}

// Called before any cell is changed, so a negative quantity throws with the cells as they were.
// Zero passes.
void StackOperations::CheckNotNegative(const ItemId& id, std::int32_t quantity) const {
    if (quantity >= 0) return;
    throw Platform::Exception("[" + std::string(_owner) + "] Negative quantity " + std::to_string(quantity) + " of " +
                                  id.ToString(),
                              "Quantities and amounts of inventory operations are never negative.");
}

bool StackOperations::PlanUsed(CellSpan cells, const Item& item, std::int64_t& remaining) {
    _transaction.clear();
    // A kind that stacks to fewer than 2 is not topped up, so its whole quantity goes on to free
    // cells.
    if (item.StackSize < 2) return false;
    for (const CellPtr& cell : cells) {
        if (!IsAccepting(item, *cell)) continue;
        _transaction.push_back(cell.get());
        const std::int64_t room = Room(item, *cell);
        // Returns before subtracting, so after true remaining still holds what this last cell is
        // to take. It is a leftover only after false.
        if (room >= remaining) return true;
        remaining -= room;
    }
    return false;
}

void StackOperations::TopUp(const Item& item, std::int64_t amount) {
    for (ICell* cell : _transaction) {
        if (amount <= 0) return;
        // Room is read afresh from the cell, so the plan stores no amounts for used cells. A room
        // below amount fits the 32-bit cast, since amount itself came from a 32-bit quantity.
        const std::int64_t room = Room(item, *cell);
        if (room >= amount) {
            cell->Add(static_cast<std::int32_t>(amount));
            return;
        }
        cell->Add(static_cast<std::int32_t>(room));
        amount -= room;
    }
}

// Takes the whole quantity or nothing. With a stack size of 10, no additional stack size, one cell
// holding 7 and one empty, putting 12 leaves 9 after the used cell. The empty cell is planned for
// 9 and TopUp adds 12 - 9 = 3. Putting 20 leaves 17, the empty cell covers 10, and the remaining 7
// make it return false with both cells unchanged. A quantity of 0 succeeds without changing a
// cell.
bool StackOperations::Put(CellSpan cells, const ItemId& id, std::int32_t quantity) {
    ReentryGuard guard(_busy, _owner);
    CheckNotNegative(id, quantity);
    const Item& item = _items.Get(id);
    std::int64_t remaining = quantity;
    if (PlanUsed(cells, item, remaining)) {
        TopUp(item, quantity);
        _transaction.clear();
        return true;
    }

    // Plan every free cell before touching any, so that a put that can't finish changes nothing.
    _plan.clear();
    std::int64_t planned = 0;
    ShareOutOverFreeCells(cells, item, remaining, [&](ICell& cell, std::int32_t take) {
        _plan.push_back({&cell, take});
        planned += take;
    });
    // Nothing has been set or added yet, so dropping the two plans is all the undoing there is.
    // The lists hold raw cell pointers and are emptied so that none outlives the call.
    if (remaining > 0) {
        _transaction.clear();
        _plan.clear();
        return false;
    }

    // Each new stack gets an instance of its own from the factory. What the free cells did not
    // take is exactly the room PlanUsed counted, which TopUp then fills.
    for (const PlannedCell& entry : _plan) entry.cell->Set(_factory.Create(id), entry.quantity);
    TopUp(item, quantity - planned);
    _transaction.clear();
    _plan.clear();
    return true;
}

std::pair<bool, std::int32_t> StackOperations::PutAny(CellSpan cells, const ItemId& id, std::int32_t quantity) {
    ReentryGuard guard(_busy, _owner);
    CheckNotNegative(id, quantity);
    const Item& item = _items.Get(id);
    std::int64_t remaining = quantity;
    // On success remaining still holds the last cell's part, so it is set to 0 here. On failure it
    // is the true leftover, and TopUp fills every recorded cell to its capacity and lets the
    // excess go.
    if (PlanUsed(cells, item, remaining)) remaining = 0;
    TopUp(item, quantity);
    _transaction.clear();
    if (remaining <= 0) return {true, 0};

    // No plan is needed, since a partial result is allowed: cells are filled as they are reached.
    // In the example at Put, 20 items add 3 to the used cell and 10 to the empty one and return
    // false with 7.
    ShareOutOverFreeCells(cells, item, remaining,
                          [&](ICell& cell, std::int32_t take) { cell.Set(_factory.Create(id), take); });
    return {remaining <= 0, static_cast<std::int32_t>(remaining)};
}

// Takes from cells in order. Removing 6 from cells holding 3 and 5 destroys the first stack's
// instance and resets its cell, then takes 3 from the second and leaves 2.
void StackOperations::Remove(CellSpan cells, const ItemId& id, std::int32_t amount) {
    CheckNotNegative(id, amount);
    std::int32_t remaining = amount;
    for (const CellPtr& cell : cells) {
        if (remaining <= 0) return;
        if (!cell->Contains(id)) continue;
        if (cell->Quantity() >= remaining) {
            // The cell empties itself when this takes its last item; its instance lives on.
            cell->Remove(remaining);
            return;
        }
        remaining -= cell->Quantity();
        // The id is copied because Reset clears the cell it came from. Whole stacks taken here
        // have their instance destroyed before the cell lets go of it.
        const ItemInstanceId instance = cell->Item();
        _factory.Destroy(instance);
        cell->Reset();
    }
}

void StackOperations::RemoveAll(CellSpan cells, const ItemId& id) {
    for (const CellPtr& cell : cells) {
        if (!cell->Contains(id)) continue;
        const ItemInstanceId instance = cell->Item();
        _factory.Destroy(instance);
        cell->Reset();
    }
}

// The same walk as PlanUsed without recording cells, so the space questions leave the put scratch
// alone and need no guard.
bool StackOperations::FitsInUsed(CellSpan cells, const Item& item, std::int64_t& remaining) {
    if (item.StackSize < 2) return false;
    for (const CellPtr& cell : cells) {
        if (!IsAccepting(item, *cell)) continue;
        const std::int64_t room = Room(item, *cell);
        if (room >= remaining) return true;
        remaining -= room;
    }
    return false;
}

bool StackOperations::FitsInFree(CellSpan cells, const Item& item, std::int64_t& remaining) {
    for (const CellPtr& cell : cells) {
        if (!IsFree(*cell)) continue;
        const std::int64_t capacity = Capacity(item, *cell);
        if (capacity >= remaining) return true;
        remaining -= capacity;
    }
    return false;
}

bool StackOperations::IsEnoughSpace(CellSpan cells, const ItemId& id, std::int32_t amount) {
    CheckNotNegative(id, amount);
    const Item& item = _items.Get(id);
    std::int64_t remaining = amount;
    if (FitsInUsed(cells, item, remaining)) return true;
    if (FitsInFree(cells, item, remaining)) return true;
    // remaining has been lowered by used and free cells alike. For a mergeable kind a partial fit
    // is enough: 10 items with room for 3 leave 7, and 10 - 7 > 0 gives true.
    return item.IsMergeable && amount - remaining > 0;
}

bool StackOperations::IsEnoughSpace(CellSpan cells, std::span<const ItemAmount> entries) {
    // All entries are checked first, so a negative one throws even when the free cells alone would
    // settle the answer.
    for (const auto& [id, quantity] : entries) CheckNotNegative(id, quantity);
    std::int64_t free = std::count_if(cells.begin(), cells.end(), [](const CellPtr& cell) { return IsFree(*cell); });
    // A free cell for each entry answers yes without looking at kinds or quantities. An empty list
    // is answered here too.
    if (free >= static_cast<std::int64_t>(entries.size())) return true;

    for (const auto& [id, quantity] : entries) {
        const Item& item = _items.Get(id);
        std::int64_t remaining = quantity;
        if (FitsInUsed(cells, item, remaining)) continue;
        // Only used cells have lowered remaining at this point, so a mergeable entry that fits
        // there in part costs no free cell.
        if (quantity - remaining >= 1 && item.IsMergeable) continue;
        if (!FitsInFree(cells, item, remaining)) return false;
        // However many cells the entry would fill, it is charged one.
        if (--free < 0) return false;
    }
    return true;
}

std::int32_t StackOperations::Count(CellSpan cells, const ItemId& id) const {
    std::int64_t total = 0;
    for (const CellPtr& cell : cells) {
        if (cell->Contains(id)) total += cell->Quantity();
    }
    // Two cells of 2,000,000,000 add up to 4,000,000,000 and are reported as 2,147,483,647.
    return StackMath::ToInt32(total);
}

bool StackOperations::Contains(CellSpan cells, const ItemId& id) const {
    return std::any_of(cells.begin(), cells.end(), [&](const CellPtr& cell) { return cell->Contains(id); });
}

std::pair<bool, ItemId> StackOperations::ContainsAnyOf(CellSpan cells, std::span<const ItemId> ids) const {
    // The order of ids decides, not the order of cells: an earlier id wins even if a later one
    // sits in the first cell.
    for (const ItemId& id : ids) {
        if (Contains(cells, id)) return {true, id};
    }
    return {false, ItemId()};
}

std::pair<bool, ItemInstanceId> StackOperations::FindAnyInstanceOf(CellSpan cells, const ItemId& id) const {
    for (const CellPtr& cell : cells) {
        if (cell->Contains(id)) return {true, cell->Item()};
    }
    return {false, ItemInstanceId()};
}

std::pair<bool, ItemInstanceId> StackOperations::FindAnyInstanceOf(CellSpan cells, std::span<const ItemId> ids) const {
    for (const ItemId& id : ids) {
        auto found = FindAnyInstanceOf(cells, id);
        if (found.first) return found;
    }
    return {false, ItemInstanceId()};
}

bool StackOperations::FindAllInstancesOf(CellSpan cells, std::span<const ItemId> ids,
                                         std::vector<ItemInstanceId>& buffer) const {
    // Replaces what the buffer held. Results are grouped by id and in cell order within each, and
    // an id listed twice yields its instances twice.
    buffer.clear();
    for (const ItemId& id : ids) {
        for (const CellPtr& cell : cells) {
            if (cell->Contains(id)) buffer.push_back(cell->Item());
        }
    }
    return !buffer.empty();
}

void StackOperations::PackedItems(CellSpan cells, std::vector<ItemAmount>& buffer, bool sortSmallToLarge) {
    ReentryGuard guard(_busy, _owner);
    // Totals per kind in order of first appearance. The kinds are read in place from the cells,
    // which this does not change, so the scratch holds no strings of its own.
    _pack.clear();
    for (const CellPtr& cell : cells) {
        if (cell->IsEmpty()) continue;
        const ItemId& kind = cell->Item().Target;
        auto entry =
            std::find_if(_pack.begin(), _pack.end(), [&](const auto& packed) { return *packed.first == kind; });
        if (entry == _pack.end())
            _pack.emplace_back(&kind, cell->Quantity());
        else
            entry->second += cell->Quantity();
    }
    _comparer.SmallToLarge = sortSmallToLarge;
    // Appends without clearing, so entries the caller left in the buffer stay and are sorted
    // together with the new ones.
    for (const auto& [kind, total] : _pack) buffer.emplace_back(*kind, StackMath::ToInt32(total));
    StableSort(buffer, _comparer);
    _pack.clear();
}

// With a stack size of 10 and no additional stack size, an empty cell and one holding 7 of the
// kind give 10 + 3 = 13. Broken cells and cells of other kinds add nothing.
std::int32_t StackOperations::GetAvailableSpace(CellSpan cells, const ItemId& id) const {
    const Item& item = _items.Get(id);
    std::int64_t space = 0;
    for (const CellPtr& cell : cells) {
        if (cell->IsBroken()) continue;
        if (cell->IsEmpty())
            space += Capacity(item, *cell);
        else if (cell->Item().Target == id)
            space += Room(item, *cell);
    }
    return StackMath::ToInt32(space);
}

} // namespace Zelk::Storekeeper::Detail
