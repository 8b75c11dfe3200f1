/*
 * Runs stack operations over a list of containers by passing each container's id to the stack
 * manipulator. The functions hold no state, and list order decides which container is filled,
 * emptied or searched first. Listed entities must be non-null, and all but Refresh need them to
 * carry a container id.
 */
#include "items/entities/inventory/ContainerSetOperations.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <limits>

namespace Ecs::Storekeeper {

using Zelk::Storekeeper::ItemId;

bool ContainerSetOperations::Add(Zelk::Storekeeper::IStackManipulator& stacks, Containers containers,
                                 const ItemId& item, std::int32_t quantity) {
    for (const StorekeeperEntity* container : containers) {
        // A refused Put passes the full quantity on to the next container; the amount is not
        // divided between them.
        if (stacks.Put(container->container().Id, item, quantity)) return true;
    }
    return false;
}

// Removal may be partial, and what was taken is not put back. With 3, 0 and 5 held, a request for
// 7 takes 3 and 4 and returns 0, while a request for 10 takes all 8 and returns 2.
std::int32_t ContainerSetOperations::Remove(Zelk::Storekeeper::IStackManipulator& stacks, Containers containers,
                                            const ItemId& item, std::int32_t quantity) {
    for (const StorekeeperEntity* container : containers) {
        if (quantity <= 0) break;
        const auto id = container->container().Id;
        const std::int32_t held = stacks.Count(id, item);
        if (held <= 0) continue;
        const std::int32_t taken = std::min(held, quantity);
        stacks.Remove(id, item, taken);
        quantity -= taken;
    }
    // A negative request takes nothing and reports 0 rather than a negative remainder.
    return std::max(quantity, 0);
}

std::int64_t ContainerSetOperations::Count(Zelk::Storekeeper::IStackManipulator& stacks, Containers containers,
                                           const ItemId& item) {
    // Summed in 64 bits because several 32-bit counts can exceed the 32-bit range; Clamp narrows
    // such a total.
    std::int64_t total = 0;
    for (const StorekeeperEntity* container : containers) total += stacks.Count(container->container().Id, item);
    return total;
}

bool ContainerSetOperations::Has(Zelk::Storekeeper::IStackManipulator& stacks, Containers containers,
                                 const ItemId& item) {
    return std::any_of(containers.begin(), containers.end(), [&](const StorekeeperEntity* container) {
        return stacks.Contains(container->container().Id, item);
    });
}

bool ContainerSetOperations::IsEnoughSpace(Zelk::Storekeeper::IStackManipulator& stacks, Containers containers,
                                           const ItemId& item, std::int32_t quantity) {
    // Free room is not added up: space for 6 in each of two containers does not satisfy a request
    // for 10.
    return std::any_of(containers.begin(), containers.end(), [&](const StorekeeperEntity* container) {
        return stacks.IsEnoughSpace(container->container().Id, item, quantity);
    });
}

Zelk::Storekeeper::ItemInstanceId ContainerSetOperations::Find(Zelk::Storekeeper::IStackManipulator& stacks,
                                                               Containers containers, const ItemId& item) {
    for (const StorekeeperEntity* container : containers) {
        const auto [found, instance] = stacks.FindAnyInstanceOf(container->container().Id, item);
        if (found) return instance;
    }
    return Zelk::Storekeeper::ItemInstanceId::None();
}

void ContainerSetOperations::Refresh(Containers containers) {
    for (StorekeeperEntity* container : containers) container->isChanged(true);
}

InstanceId ContainerSetOperations::PlayerId(GameContext& game) {
    const GameEntity* player = game.playerEntity();
    // A player entity without an id throws too, so callers never get a made-up owner id.
    if (player == nullptr || !player->hasId()) throw Platform::Exception("The scene has no player to hold the items");
    return player->id().Value;
}

std::int32_t ContainerSetOperations::Clamp(std::int64_t count) {
    // Clamped before the cast, so 3000000000 becomes 2147483647 instead of wrapping to a negative
    // count, and -3 becomes 0.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<std::int32_t>::max()));
}

} // namespace Ecs::Storekeeper
