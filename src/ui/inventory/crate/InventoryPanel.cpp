/*
 * Sets or clears the toss-self mark on the containers of the player and of the player's
 * subordinates, finding them afresh on each call. Without a player entity that has an id it does
 * nothing.
 */
#include "ui/inventory/crate/InventoryPanel.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"

#include <cstddef>

namespace Ui::Organizers {

using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::ETossSelfMode;
using Ecs::Storekeeper::StorekeeperContextExtension;

void InventoryPanel::SetTossSelfTo(bool toss) {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasId()) return;
    const auto containers = StorekeeperContextExtension::FindContainers(
        _storekeeper, player->id().Value, {EContainerType::Pockets, EContainerType::Backpack});
    std::size_t marked = 0;
    for (StorekeeperEntity* container : containers.List()) {
        // At most two containers are marked: the counter reads 0 and 1 for those, and a third
        // finds 2 and ends the loop.
        if (marked++ == 2) break;
        container->isTossSelf(toss);
    }
    if (!player->hasSubordinates()) return;
    for (const InstanceId& subordinate : player->subordinates().List) {
        StorekeeperEntity* backpack =
            StorekeeperContextExtension::FindContainer(_storekeeper, subordinate, EContainerType::Backpack);
        // A subordinate without a backpack is passed over and the rest are still handled.
        if (backpack == nullptr) continue;
        backpack->isTossSelf(toss);
        backpack->ReplaceTossSelfMode(toss ? ETossSelfMode::ReceiveOnly : ETossSelfMode::Default);
    }
}

} // namespace Ui::Organizers
