#pragma once

#include "core/ids/AId.h"

#include <string>

namespace Ecs::Lootbox {

// The id of a row of the loot crate table; the text of an id with no string is empty.
struct LootCrateId : Gaming::AId<LootCrateId, std::string> {
    using AId::AId;
};

} // namespace Ecs::Lootbox
