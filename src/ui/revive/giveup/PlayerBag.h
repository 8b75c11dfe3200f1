#pragma once

// The player's bag as a give-up sees it: the containers looked up with an error when one is missing,
// and the bag worn in the first cell of the spine.

#include "core/ids/InstanceId.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/ICell.h"

namespace Ui::Death::PlayerBag {

// The player's container of that type; none, with one error under tag, when the player has none.
const StorekeeperEntity* Container(StorekeeperContext& storekeeper, InstanceId player,
                                   Ecs::Storekeeper::EContainerType type, const char* tag);

// The spine's first cell while it holds a bag, else none.
const Zelk::Storekeeper::ICell* WornCell(const StorekeeperEntity& spine);

} // namespace Ui::Death::PlayerBag
