#pragma once

#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "persistence/saves/keys/ItemSaveEntry.h"
#include "platform/di/Injection.h"

#include <span>

namespace Ecs::Storekeeper {
class IStorekeeperItemsFactory;
}
namespace Zelk::DataService {
class ILoadReport;
}

namespace Ecs::Umpire::Systems {

// What LoadInventoryHelper keeps.
struct LoadInventoryHelperNeeds {
    Ecs::Storekeeper::IStorekeeperItemsFactory& _factory;
    Zelk::DataService::ILoadReport& _report;
};

// Puts saved item records back into a live container: the player's, the pet's, a player corpse's.
class LoadInventoryHelper final : private Platform::Di::Keeps<LoadInventoryHelperNeeds> {
public:
    using Keeps::Keeps;

    // Every record of the container's kind, in record order; the container is marked changed when
    // one was loaded.
    void RestoreContainer(std::span<const Saves::ItemSaveEntry> records, StorekeeperEntity& container);
    // Into the visible cell at the record's index. A record that can't be loaded (no such cell, no
    // such item, an empty stack) is logged, reported and passed over, so the records after it still load and
    // the next save keeps them. Whether it was loaded.
    bool Load(StorekeeperEntity& container, const Saves::ItemSaveEntry& record);
};

} // namespace Ecs::Umpire::Systems
