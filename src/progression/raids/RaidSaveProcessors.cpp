/*
 * Builds the raid entities from the raid table and the stored record, and turns them back into a
 * record. Initialize creates one queue entity and one entity per table entry; MakeSave later reads
 * the queue's index, finds that raid's entities through the raid id and collects their completion.
 * Save therefore depends on Initialize having run on the same context.
 */
#include "progression/raids/RaidSaveProcessors.h"

#include "core/time/Clock.h"
#include "ecs/Raid/RaidContext.h"
#include "ecs/Raid/RaidEntity.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/records/FeatureSaves.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/services/LocalTime.h"
#include "progression/raids/RaidResetTime.h"
#include "progression/raids/data/RaidDatabase.h"
#include "services/logging/D.h"

#include <cmath>
#include <string>

namespace Ecs::Raids {

RaidEntity* RaidLoadProcessor::QueueEntity(RaidContext& raids) { return raids.raidQueueEntity(); }

// Entities are created without looking for existing ones, so a second run on the same context
// would add a second set.
void RaidLoadProcessor::Initialize() {
    ::Saves::RaidSave defaults;
    defaults.Version = 1;
    const ::Saves::RaidSave save = _dataService.GetBinaryObject(::Saves::RaidSave::Key, defaults);
    RaidContext& raids = _raids.Context();

    const auto count = static_cast<std::int32_t>(_database.Raids.size());
    std::int32_t current = save.CurrentRaid;
    // The stored flags belong to today's raid; with the index gone, to no raid known now.
    bool flagsHold = true;
    // With 3 raids the indices 0 to 2 are kept; a stored 3 or -1 becomes 0 and clears flagsHold,
    // so the first raid does not inherit the completion of another.
    if (current < 0 || current >= count) {
        D::Error("[RaidLoadProcessor]", "The stored raid index " + std::to_string(save.CurrentRaid) +
                                            " is past the raid queue of " + std::to_string(count) +
                                            " raids: today's raid is the first");
        current = 0;
        flagsHold = false;
    }

    RaidEntity* queue = raids.CreateEntity();
    std::vector<RaidId> ids;
    ids.reserve(_database.Raids.size());
    for (std::int32_t r = 0; r < count; ++r) {
        const Raid& raid = _database.Raids[static_cast<std::size_t>(r)];
        ids.push_back(raid.Id);
        for (const RaidEntry& entry : raid.Entries) {
            RaidEntity* entity = raids.CreateEntity();
            entity->AddRaid(raid.Id);
            entity->AddDifficult(entry.Difficult);
            entity->AddDanger(entry.Danger);
            entity->AddLocation(entry.Location);
            entity->AddPreset(entry.Preset);
            entity->AddCost(entry.Cost);
            entity->AddHostName(entry.Host);
            entity->AddEnemyPower(entry.EnemyPower);
            entity->AddMonsters(entry.Monsters);
            entity->AddTools(entry.Tools);
            entity->AddRewards(entry.Rewards);
            // The record knows entries by preset name only, and two raids may use the same preset,
            // so the index check keeps today's flags off the other raid. A preset absent from the
            // record counts as not complete.
            const bool* complete = flagsHold && r == current ? save.Raids.Find(entry.Preset) : nullptr;
            entity->isComplete(complete != nullptr && *complete);
            entity->AddIconId(entry.Icon);
            entity->AddLevelsRange(entry.EnemyLevelMin, entry.EnemyLevelMax);
        }
    }

    // A stored value below 1 means no saved change. With a reset hour of 6, a start at 04:00 local
    // time gives a change two hours ahead; a start at 10:00 gives 06:00 the same day, already
    // past, so the next RaidUpdateSystem::Execute moves the queue on at once.
    const std::int64_t timestamp =
        save.Timestamp >= 1 ? save.Timestamp
                            : TodayResetTimestamp(_localClock.Zone(), _clock.Timestamp(), _database.Config.ResetHour);
    queue->AddTimestamp(static_cast<double>(timestamp));
    queue->AddRaidQueue(ids);
    queue->AddCurrentRaid(current);
    queue->AddCost(_database.Config.MaxFuel);
    queue->AddStationId(_database.Config.RaidStation);
}

::Saves::RaidSave RaidSaveProcessor::MakeSave(RaidContext& raids) {
    RaidEntity* queue = raids.raidQueueEntity();
    // Refusing here keeps a record made from an unfilled context from replacing the player's
    // stored progress.
    if (queue == nullptr || !queue->hasCurrentRaid())
        throw Platform::Exception("[RaidSaveProcessor] The raid queue was never loaded");
    const std::vector<RaidId>& ids = queue->raidQueue().List;
    const std::int32_t index = queue->currentRaid().Index;
    // The index is checked before it selects a raid id below; an empty queue fails for every
    // index.
    if (index < 0 || static_cast<std::size_t>(index) >= ids.size())
        throw Platform::Exception("[RaidSaveProcessor] Today's raid index " + std::to_string(index) +
                                  " is past the raid queue of " + std::to_string(ids.size()) + " raids");
    ::Saves::RaidSave save;
    save.Version = 1;
    save.CurrentRaid = index;
    // The component holds a double, cut back to whole seconds here. A missing timestamp is written
    // as 0, which the load reads as no saved change.
    save.Timestamp = queue->hasTimestamp() ? static_cast<std::int64_t>(std::trunc(queue->timestamp().Value)) : 0;
    // Only today's raid is written, so after a restart the entries of the other raids begin as not
    // complete.
    for (RaidEntity* entry : GetEntitiesWithRaid(raids, ids[static_cast<std::size_t>(index)]))
        if (entry->hasPreset()) save.Raids.Set(entry->preset().Name, entry->isComplete());
    return save;
}

void RaidSaveProcessor::Save() { _dataService.SetBinaryObject(::Saves::RaidSave::Key, MakeSave(_raids.Context())); }

} // namespace Ecs::Raids
