#pragma once

// The mailbox of stored purchases: the items and boosters the player owns that are not in the
// inventory, as Storage entries of the project-level context.

#include "ecs/Storage/StorageFwd.h"
#include "items/storekeeper/ItemId.h"
#include "platform/ecs/EntityIndex.h"

#include <cstdint>
#include <vector>

namespace Trade {

class IStorage {
public:
    virtual ~IStorage() = default;
    // The mailbox entries of the item.
    virtual std::vector<StorageEntity*> GetItems(const Zelk::Storekeeper::ItemId& item) = 0;
    // A stackable item has at most one entry, which grows; any other gets a new entry per call.
    virtual StorageEntity& Add(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) = 0;
    // Takes from the entries in turn; asking for more than there is empties them all.
    virtual void Remove(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) = 0;
    virtual std::int32_t Count(const Zelk::Storekeeper::ItemId& item) = 0;
    // Every mailbox entry, those flagged Destroyed but not yet removed included.
    virtual const Platform::Ecs::EntitySet<StorageEntity>& GetAll() = 0;
    // Clears every claimable entry's check mark and the HUD's mailbox mark.
    virtual void MarkAllAsViewed() = 0;
    // Once at start, after the save file was read: the saved entries, unless the mailbox has some.
    virtual void Load() = 0;
};

} // namespace Trade
