/*
 * Connects changes of the slots' crate state to the station's panel, so code that changes a state
 * needn't call the panel itself.
 */
#include "economy/lootbox/open/LootboxOpenSystems.h"

#include "economy/lootbox/ILootboxSelection.h"
#include "ecs/Lootbox/LootboxContext.h"
#include "ecs/Lootbox/LootboxEntity.h"
#include "ecs/Lootbox/LootboxMatcher.h"
#include "ecs/ProjectContextProviders.h"

namespace Ecs::Lootbox {

LootBoxRefreshSystem::LootBoxRefreshSystem(const LootBoxRefreshSystemNeeds& needs,
                                           ::Shared::LootboxContextProvider& lootbox)
    : AReactiveSystem(lootbox.Context().CreateCollector(LootboxMatcher::LootCrateState())), Keeps(needs) {}

// Passes every state, but drops an entity that no longer has one.
bool LootBoxRefreshSystem::Filter(LootboxEntity* entity) { return entity->hasLootCrateState(); }

void LootBoxRefreshSystem::React(std::vector<LootboxEntity*>& entities) {
    // One redraw covers all slots changed in the batch.
    if (!entities.empty()) _selection.RefreshSelection();
}

} // namespace Ecs::Lootbox
