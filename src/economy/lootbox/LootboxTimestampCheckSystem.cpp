/*
 * Ends the openings whose time has come by comparing each slot's Timestamp with the clock. The
 * state it sets is what LootBoxSaveSystem and LootBoxRefreshSystem react to.
 */
#include "economy/lootbox/LootboxTimestampCheckSystem.h"

#include "core/time/Clock.h"
#include "ecs/Lootbox/LootboxContext.h"
#include "ecs/Lootbox/LootboxEntity.h"
#include "ecs/Lootbox/LootboxMatcher.h"
#include "ecs/ProjectContextProviders.h"

namespace Ecs::Lootbox {

LootboxTimestampCheckSystem::LootboxTimestampCheckSystem(const LootboxTimestampCheckSystemNeeds& needs,
                                                         ::Shared::LootboxContextProvider& lootbox)
    : Keeps(needs), _timestamps(lootbox.Context().GetGroup(LootboxMatcher::Timestamp())) {}

void LootboxTimestampCheckSystem::Execute() {
    // The slots change groups as they become ready, so the group is copied first.
    _timestamps.GetEntities(_buffer);
    const double now = static_cast<double>(_clock.Timestamp());
    for (LootboxEntity* slot : _buffer) {
        // An end equal to now has passed: an end of 100 waits at 99 and is ready at 100.
        if (slot->timestamp().Value > now) continue;
        // Removed before the state changes, so a ready slot carries no end time.
        slot->RemoveTimestamp();
        slot->ReplaceLootCrateState(Ui::Styles::ELootCrateState::ReadyToOpen);
    }
    _buffer.clear();
}

} // namespace Ecs::Lootbox
