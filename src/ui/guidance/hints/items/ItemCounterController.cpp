/*
 * Answers how many of one item the player has in three places. The inventory and storage counts
 * are passed straight on to their owners, while the chest count is worked out here by filtering
 * the shared containers into a scratch list and adding up their stacks.
 */
#include "ui/guidance/hints/items/ItemCounterController.h"

#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/storage/IStorage.h"
#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/IStackManipulators.h"

#include <limits>

namespace Ui::ItemInformationPanel {

ItemCounterController::ItemCounterController(const ItemCounterControllerNeeds& needs, StorekeeperContext& storekeeper)
    : Keeps(needs), _shared(storekeeper.GetGroup(StorekeeperMatcher::SharedContainer())) {
    _chests.reserve(ChestsCapacity);
}

std::int32_t ItemCounterController::InventoryCount(const Zelk::Storekeeper::ItemId& item) {
    return _inventory.Count(item);
}

std::int32_t ItemCounterController::ChestCount(const Zelk::Storekeeper::ItemId& item) {
    _chests.clear();
    for (StorekeeperEntity* container : _shared) {
        // The has-checks come first because the container and its type are read only from entities
        // that carry them.
        if (!container->hasContainer() || !container->hasContainerType() ||
            container->containerType().Value != Ecs::Storekeeper::EContainerType::Chest)
            continue;
        if (_stacks.Contains(container->container().Id, item)) _chests.push_back(container);
    }
    // Summed in 64 bits so large stacks cannot wrap: two chests of 2,000,000,000 make
    // 4,000,000,000, which is returned as 2,147,483,647.
    std::int64_t total = 0;
    for (StorekeeperEntity* chest : _chests) total += _stacks.Count(chest->container().Id, item);
    _chests.clear();
    constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(total > most ? most : total);
}

std::int32_t ItemCounterController::StorageCount(const Zelk::Storekeeper::ItemId& item) { return _storage.Count(item); }

} // namespace Ui::ItemInformationPanel
