#pragma once

#include "ecs/Lootbox/LootboxFwd.h"

namespace Ecs::Lootbox::LootboxContextExtensions {

// Empties the slot: no crate, product or content; state Empty, duration -1, grade None.
LootboxEntity& Reset(LootboxEntity& slot);

} // namespace Ecs::Lootbox::LootboxContextExtensions
