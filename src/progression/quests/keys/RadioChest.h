#pragma once

// Here, below both the quests and the store, so the products asset that carries the chests and the
// radio's chest database share the row.

#include "economy/store/keys/ProductRecord.h"
#include "progression/quests/keys/RadioQuestQueueId.h"

#include <vector>

namespace Ecs::Quests {

// A chest of the radio station and what opening it grants.
struct RadioChest {
    RadioChestId Id;
    std::vector<::Trade::ProductRecord> Rewards;
};

} // namespace Ecs::Quests
