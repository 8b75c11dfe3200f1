#pragma once

#include "items/storekeeper/CellId.h"
#include "items/storekeeper/ContainerId.h"
#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/ItemInstanceId.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Zelk::Storekeeper {

// One cell of a container: at most one stack, an item instance with a quantity.
//
// Every implementation keeps this contract, which the manipulators rely on:
// 1. Empty exactly when the quantity is 0; an empty cell reports 0. Callers never Set below 1.
// 2. Contains compares the kind only (an instance id answers for its Target), and only when the
//    quantity is at least 1.
// 3. Set makes the cell hold that instance and quantity; what it held is forgotten, not destroyed.
// 4. Add grows the quantity without checking capacity; callers check.
// 5. Remove shrinks it without checking for going below 0; at exactly 0 the cell empties as by Reset.
// 6. Reset empties the cell and forgets the instance without destroying it; Item then reads None.
// 7. Swap exchanges Item and Quantity (an empty side makes the other empty); Id, Container, Index,
//    IsBlocked and IsBroken stay with their cells.
// 8. Capacity for a kind is its StackSize plus AdditionalStackSize; room is capacity less quantity.
// 9. A broken cell receives no new stack. The library never reads IsBlocked.
class ICell {
public:
    virtual ~ICell() = default;

    virtual CellId Id() const = 0;
    virtual bool IsSelected() const = 0;
    virtual void IsSelected(bool value) = 0;
    virtual ContainerId Container() const = 0;
    // Valid until the cell changes.
    virtual const ItemInstanceId& Item() const = 0;
    virtual std::int32_t AdditionalStackSize() const = 0;
    virtual std::int32_t Quantity() const = 0;
    virtual std::int32_t Index() const = 0;
    virtual bool IsEmpty() const = 0;
    virtual bool Contains(const ItemInstanceId& instance) const = 0;
    virtual bool Contains(const ItemId& id) const = 0;
    virtual void Set(const ItemInstanceId& instance, std::int32_t quantity) = 0;
    virtual void Add(std::int32_t quantity) = 0;
    virtual void Remove(std::int32_t quantity) = 0;
    virtual void Reset() = 0;
    virtual void Swap(ICell& other) = 0;
    virtual bool IsBlocked() const = 0;
    virtual void IsBlocked(bool value) = 0;
    virtual bool IsBroken() const = 0;
    virtual void IsBroken(bool value) = 0;
};

// Cells are shared: a compound container holds the very cell objects of its children.
using CellPtr = std::shared_ptr<ICell>;
using CellList = std::vector<CellPtr>;
using CellSpan = std::span<const CellPtr>;

} // namespace Zelk::Storekeeper
