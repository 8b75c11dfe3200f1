#pragma once

#include "ecs/Game/GameFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/entities/transfer/ItemTransferProcessor.h"
#include "items/storekeeper/EContainerType.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Ecs::Storekeeper {

// What TossToPlayerInventoryProcessor keeps.
struct TossToPlayerInventoryProcessorNeeds {
    StorekeeperContext& _storekeeper;
    GameContext& _game;
    IItemTransferProcessor& _transfer;
};

// Moves given containers into the player's pockets and backpack, and on request into the base's
// shared chests first.
class TossToPlayerInventoryProcessor final : private Platform::Di::Keeps<TossToPlayerInventoryProcessorNeeds> {
public:
    explicit TossToPlayerInventoryProcessor(const TossToPlayerInventoryProcessorNeeds& needs);

    void TossToInventory(IItemTransferProcessor::Containers sources);
    // The shared group in its order (the player's pockets and backpack among the chests), then
    // pockets and backpack once more.
    void TossToInventoryAndBase(IItemTransferProcessor::Containers sources);
    // Whether everything would fit into the destinations of TossToInventoryAndBase.
    bool CanTransfer(IItemTransferProcessor::Containers sources);
    std::int32_t CountNotEmpty(IItemTransferProcessor::Containers sources);

    // The destination list, step by step; a missing pocket or backpack throws.
    TossToPlayerInventoryProcessor& Begin();
    TossToPlayerInventoryProcessor& GetInventory();
    TossToPlayerInventoryProcessor& GetChests();
    // Valid until the next Begin.
    const std::vector<StorekeeperEntity*>& Complete() const { return _destinations; }

private:
    static constexpr std::array<EContainerType, 2> PlayerContainers{EContainerType::Pockets, EContainerType::Backpack};

    Platform::Ecs::Group<StorekeeperEntity>& _shared;
    std::vector<StorekeeperEntity*> _destinations;
};

} // namespace Ecs::Storekeeper
