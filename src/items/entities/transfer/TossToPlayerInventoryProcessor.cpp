/*
 * Builds a list of destination containers and passes it with the sources to the transfer
 * processor. Begin empties the shared list, GetChests and GetInventory append to it, and Complete
 * hands it over, so the order of the chained calls is the order in which destinations are tried.
 */
#include "items/entities/transfer/TossToPlayerInventoryProcessor.h"

#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/inventory/ContainerSetOperations.h"

namespace Ecs::Storekeeper {

TossToPlayerInventoryProcessor::TossToPlayerInventoryProcessor(const TossToPlayerInventoryProcessorNeeds& needs)
    : Keeps(needs), _shared(needs._storekeeper.GetGroup(StorekeeperMatcher::SharedContainer())) {}

// What finds no room stays in its source, so the touched containers are all the transfer says.
void TossToPlayerInventoryProcessor::TossToInventory(IItemTransferProcessor::Containers sources) {
    // What finds no room stays in its source (above).
    (void)_transfer.Transfer(sources, Begin().GetInventory().Complete());
}

// Chests are listed first, so the closing pockets and backpack entries only see what the shared
// containers had no room for.
void TossToPlayerInventoryProcessor::TossToInventoryAndBase(IItemTransferProcessor::Containers sources) {
    // As above: nothing leaves a source without a place.
    (void)_transfer.Transfer(sources, Begin().GetChests().GetInventory().Complete());
}

bool TossToPlayerInventoryProcessor::CanTransfer(IItemTransferProcessor::Containers sources) {
    return _transfer.CanTransfer(sources, Begin().GetChests().GetInventory().Complete());
}

std::int32_t TossToPlayerInventoryProcessor::CountNotEmpty(IItemTransferProcessor::Containers sources) {
    return _transfer.CountNotEmpty(sources);
}

// Without the clearing, the destinations of the previous call would stay in front of the new ones.
TossToPlayerInventoryProcessor& TossToPlayerInventoryProcessor::Begin() {
    _destinations.clear();
    return *this;
}

TossToPlayerInventoryProcessor& TossToPlayerInventoryProcessor::GetInventory() {
    const InstanceId player = ContainerSetOperations::PlayerId(_game);
    for (const EContainerType type : PlayerContainers) {
        _destinations.push_back(&StorekeeperContextExtension::GetContainer(_storekeeper, player, type));
    }
    return *this;
}

TossToPlayerInventoryProcessor& TossToPlayerInventoryProcessor::GetChests() {
    // Reads the group anew on each call, so the list follows its current members.
    for (StorekeeperEntity* chest : _shared) _destinations.push_back(chest);
    return *this;
}

} // namespace Ecs::Storekeeper
