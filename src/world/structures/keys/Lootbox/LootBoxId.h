#pragma once

// Least stand-in: the Structure components need this type now; its subsystem completes it.

#include "core/ids/AId.h"

namespace Ecs::Lootbox {

// The id of an entry of the lootbox database.
struct LootBoxId : Gaming::AId<LootBoxId, std::string> {
    using AId::AId;
};

} // namespace Ecs::Lootbox
