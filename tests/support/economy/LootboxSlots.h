#pragma once

// The parts a loot-crate slot factory is built from, for tests: the slots' context, an empty crate
// table the test may fill, and scripted draws.

#include "economy/lootbox/LootboxFactory.h"
#include "economy/store/assets/LootCrateDatabase.h"
#include "ecs/Lootbox/LootboxContext.h"
#include "ecs/Lootbox/LootboxEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "support/core/ScriptedRandom.h"

namespace Support::Economy {

struct LootboxSlotParts {
    LootboxContext context;
    ::Shared::LootboxContextProvider provider{Platform::Di::ByHand{}, context};
    Trade::LootCrateDatabase crates;
    Support::Core::ScriptedRandom random;

    Ecs::Lootbox::LootboxFactoryNeeds Needs() { return {provider, crates, random}; }
};

} // namespace Support::Economy
