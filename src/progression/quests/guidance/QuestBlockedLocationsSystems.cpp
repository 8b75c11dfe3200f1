/*
 * Keeps the map's list of locations whose update is blocked by quests. The list works as a count:
 * a quest adds one entry for each location it names, and its completion takes one entry for each
 * away again. A location that no quest held yet is also started afresh, losing its reset timer
 * and, except for the base, its save.
 */
#include "progression/quests/guidance/QuestBlockedLocationsSystems.h"

#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "services/logging/D.h"
#include "startup/scenes/SceneNames.h"
#include "world/map/MapLocationSaveProcessor.h"

#include <algorithm>
#include <string>

namespace Ecs::Quests {

namespace {

// Returns a copy, empty when the map has no list yet; changes count only once they are written
// back with ReplaceBlockedUpdateLocations.
std::vector<std::string> MapList(MapContext& map) {
    if (!map.hasBlockedUpdateLocations()) return {};
    return map.blockedUpdateLocations().List;
}

} // namespace

// --- QuestAddBlockedLocationsSystem ---

QuestAddBlockedLocationsSystem::QuestAddBlockedLocationsSystem(const QuestAddBlockedLocationsSystemNeeds& needs,
                                                               QuestContextProvider& quests,
                                                               ::Shared::MapContextProvider& map)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::QuestId())), Keeps(needs), _map(map.Context()) {}

bool QuestAddBlockedLocationsSystem::Filter(QuestEntity* entity) {
    return entity->hasQuestId() && entity->hasBlockedUpdateLocations() &&
           !entity->blockedUpdateLocations().List.empty();
}

void QuestAddBlockedLocationsSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* quest : entities) {
        // Read again for each quest, so it includes what the quest before it in this run has
        // added.
        std::vector<std::string> list = MapList(_map);
        for (const Plan::LocationId& location : quest->blockedUpdateLocations().List) {
            // Looked up before the push below, or the location would find its own entry and never
            // start afresh.
            const bool held = std::find(list.begin(), list.end(), location.Value()) != list.end();
            if (!held && !quest->isAddedBlockUpdateLocations()) StartAfresh(*quest, location);
            // Added even when already held: two quests blocking the same location leave two
            // entries.
            list.push_back(location.Value());
        }
        // Set after the loop, so that all locations of the quest are judged by the same earlier
        // value. A quest that comes with the mark already set adds its entries but resets nothing.
        quest->isAddedBlockUpdateLocations(true);
        _map.ReplaceBlockedUpdateLocations(list);
    }
}

void QuestAddBlockedLocationsSystem::StartAfresh(const QuestEntity& quest, const Plan::LocationId& location) {
    MapEntity* entity = GetEntityWithName(_map, location.Value());
    if (entity == nullptr) {
        // Still counted above, so the quest's completion takes away exactly what it added.
        D::Error("[QuestAddBlockedLocationsSystem]", "Quest '" + quest.questId().Value.Value() + "' blocks location '" +
                                                         location.Value() + "', which the map does not have");
        return;
    }
    // This goes for the base too; only the save below is spared there.
    if (entity->hasTimerTimestamp()) entity->RemoveTimerTimestamp();
    // The base is the player's home: its reset timer goes, never what was built there.
    if (location.Value() != Databases::LocationName::Base) _saves.Delete(*entity);
}

// --- QuestRemoveBlockedLocationsSystem ---

QuestRemoveBlockedLocationsSystem::QuestRemoveBlockedLocationsSystem(QuestContextProvider& quests,
                                                                     ::Shared::MapContextProvider& map)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::Complete())), _map(map.Context()) {}

bool QuestRemoveBlockedLocationsSystem::Filter(QuestEntity* entity) {
    return entity->isComplete() && entity->hasQuestId() && entity->hasBlockedUpdateLocations();
}

void QuestRemoveBlockedLocationsSystem::React(std::vector<QuestEntity*>& entities) {
    for (const QuestEntity* quest : entities) {
        std::vector<std::string> list = MapList(_map);
        for (const Plan::LocationId& location : quest->blockedUpdateLocations().List) {
            // Takes away a single entry: with the location listed twice for two quests, the first
            // completion leaves one and the location stays blocked until the second. A location
            // not on the list is passed over.
            const auto at = std::find(list.begin(), list.end(), location.Value());
            if (at != list.end()) list.erase(at);
        }
        _map.ReplaceBlockedUpdateLocations(list);
    }
}

} // namespace Ecs::Quests
