#pragma once

// Least stand-in: the Structure components need this type now; its subsystem completes it.

#include "core/ids/AStringId.h"

namespace Ecs::Lootbox {

// The id of an entry of the lootbox database.
struct LootBoxId : Ecs::Keys::AStringId<LootBoxId> {
    using AStringId::AStringId;
};

} // namespace Ecs::Lootbox
