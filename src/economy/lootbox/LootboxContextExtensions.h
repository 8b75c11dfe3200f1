#pragma once

#include "ecs/Lootbox/LootboxFwd.h"

namespace Trade {
struct LootCrateEntry;
}

namespace Ecs::Lootbox::LootboxContextExtensions {

// Empties the slot: no crate, product or content; state Empty, duration -1, grade None.
LootboxEntity& Reset(LootboxEntity& slot);
// Puts the row's crate into the slot (its id, duration, grade, content and product), then state New.
LootboxEntity& Fill(LootboxEntity& slot, const Trade::LootCrateEntry& row);

} // namespace Ecs::Lootbox::LootboxContextExtensions
