#pragma once

// How many of an item the player owns, place by place: carried, in the base's chests and in the
// mailbox of stored purchases. The item hint shows the three counts side by side.

#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"

#include <cstdint>
#include <vector>

namespace Ecs::Storekeeper {
class IPlayerInventory;
}
namespace Zelk::Storekeeper {
class IStackManipulator;
}
namespace Trade {
class IStorage;
}

namespace Ui::ItemInformationPanel {

// What ItemCounterController keeps.
struct ItemCounterControllerNeeds {
    Ecs::Storekeeper::IPlayerInventory& _inventory;
    Zelk::Storekeeper::IStackManipulator& _stacks;
    Trade::IStorage& _storage;
};

class ItemCounterController final : private Platform::Di::Keeps<ItemCounterControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    static constexpr std::size_t ChestsCapacity = 16;

    ItemCounterController(const ItemCounterControllerNeeds& needs, StorekeeperContext& storekeeper);

    std::int32_t InventoryCount(const Zelk::Storekeeper::ItemId& item);
    // Summed over the shared containers of the Chest kind that hold the item; the sum stops at the
    // largest count rather than wrapping.
    std::int32_t ChestCount(const Zelk::Storekeeper::ItemId& item);
    std::int32_t StorageCount(const Zelk::Storekeeper::ItemId& item);

private:
    Platform::Ecs::Group<StorekeeperEntity>& _shared;
    // The chests holding the item, gathered anew on every count.
    std::vector<StorekeeperEntity*> _chests;
};

} // namespace Ui::ItemInformationPanel
