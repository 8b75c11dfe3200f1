/*
 * Moves the raid queue on when its stored change time has come, working on the queue entity that
 * RaidLoadProcessor creates. Each Execute takes at most one step.
 */
#include "progression/raids/RaidUpdateSystem.h"

#include "core/time/Clock.h"
#include "ecs/Raid/RaidContext.h"
#include "ecs/Raid/RaidEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/services/LocalTime.h"
#include "progression/raids/RaidResetTime.h"
#include "progression/raids/data/RaidDatabase.h"

#include <cmath>

namespace Ecs::Raids {

void RaidUpdateSystem::Execute() {
    RaidContext& raids = _raids.Context();
    RaidEntity* queue = raids.raidQueueEntity();
    if (queue == nullptr || !queue->hasTimestamp() || !queue->hasCurrentRaid()) return;
    const auto stored = static_cast<std::int64_t>(std::trunc(queue->timestamp().Value));
    if (stored > _clock.Timestamp()) return;

    // Counted from the stored change, not from now: three days behind takes a step in each of
    // several frames until the time lies ahead.
    queue->ReplaceTimestamp(
        static_cast<double>(NextResetTimestamp(_localClock.Zone(), stored, _database.Config.ResetHour)));
    const std::vector<RaidId>& ids = queue->raidQueue().List;
    if (ids.empty()) return;
    const std::int32_t index = queue->currentRaid().Index;
    // With 3 raids, 0 goes to 1 and 2 goes to 0; an index out of range also restarts at 0. A
    // single raid follows itself and has its entries reopened.
    const std::int32_t next = index < 0 || static_cast<std::size_t>(index) + 1 >= ids.size() ? 0 : index + 1;
    queue->ReplaceCurrentRaid(next);
    // A copy: clearing the flag does not change the index, but the set is the context's own.
    const RaidId id = ids[static_cast<std::size_t>(next)];
    for (RaidEntity* entry : GetEntitiesWithRaid(raids, id)) entry->isComplete(false);
}

} // namespace Ecs::Raids
