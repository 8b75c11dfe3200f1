#pragma once

#include "items/storekeeper/Item.h"
#include "items/storekeeper/ItemInstanceId.h"

#include <vector>

namespace Zelk::Storekeeper {

// The item table. Get of a kind the table lacks fails; the library does not guard against it.
class IItemsDatabase {
public:
    virtual ~IItemsDatabase() = default;
    virtual const Item& Get(const ItemId& id) const = 0;
    virtual const std::vector<Item>& All() const = 0;
    virtual bool Has(const ItemId& id) const = 0;
};

// Makes and ends item instances. The library calls Create once for every cell that receives a
// new stack and Destroy when a stack leaves the inventory for good.
class IItemsFactory {
public:
    virtual ~IItemsFactory() = default;
    virtual ItemInstanceId Create(const ItemId& id) = 0;
    virtual void Destroy(const ItemInstanceId& instance) = 0;
};

// The configured item records, the source of the game's item table.
class IInventoryDatabase {
public:
    virtual ~IInventoryDatabase() = default;
    virtual const std::vector<Item>& Items() const = 0;
};

// Told when an instance is added to or removed from its holder; the library never calls it.
class IItemApplicatorProvider {
public:
    virtual ~IItemApplicatorProvider() = default;
    virtual void OnAdded(const ItemInstanceId& instance) = 0;
    virtual void OnRemoved(const ItemInstanceId& instance) = 0;
};

} // namespace Zelk::Storekeeper
