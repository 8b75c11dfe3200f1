#pragma once

#include "core/ids/InstanceId.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/storekeeper/IStackManipulators.h"
#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/ItemInstanceId.h"

#include <cstdint>
#include <span>

namespace Ecs::Storekeeper {

// What the player inventory facades do over a list of containers, in list order.
struct ContainerSetOperations {
    using Containers = std::span<StorekeeperEntity* const>;

    // The whole quantity into the first container that takes all of it; false when none can.
    [[nodiscard]] static bool Add(Zelk::Storekeeper::IStackManipulator& stacks, Containers containers,
                                  const Zelk::Storekeeper::ItemId& item, std::int32_t quantity);
    // Takes from each container that holds the kind in turn; what is still wanted afterwards.
    [[nodiscard]] static std::int32_t Remove(Zelk::Storekeeper::IStackManipulator& stacks, Containers containers,
                                             const Zelk::Storekeeper::ItemId& item, std::int32_t quantity);
    // Saturates at the largest count.
    static std::int64_t Count(Zelk::Storekeeper::IStackManipulator& stacks, Containers containers,
                              const Zelk::Storekeeper::ItemId& item);
    static bool Has(Zelk::Storekeeper::IStackManipulator& stacks, Containers containers,
                    const Zelk::Storekeeper::ItemId& item);
    // One container alone has room for the whole quantity.
    static bool IsEnoughSpace(Zelk::Storekeeper::IStackManipulator& stacks, Containers containers,
                              const Zelk::Storekeeper::ItemId& item, std::int32_t quantity);
    // The None instance when no container holds the kind.
    static Zelk::Storekeeper::ItemInstanceId Find(Zelk::Storekeeper::IStackManipulator& stacks, Containers containers,
                                                  const Zelk::Storekeeper::ItemId& item);
    // Sets Changed on each, so the container views and the upkeep systems catch up.
    static void Refresh(Containers containers);
    // The id of the scene's player, which owns the player's containers; throws without a player.
    static InstanceId PlayerId(GameContext& game);
    // A sum of counts as one count, held at the largest.
    static std::int32_t Clamp(std::int64_t count);
};

} // namespace Ecs::Storekeeper
