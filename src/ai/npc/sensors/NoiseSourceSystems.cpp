/*
 * Ends noise sources in two steps linked only by the Destroyed flag. A polling system compares
 * each timed source's age with its duration and sets the flag; a reactive system collects flagged
 * entities and strips their ids from the agents' lists. Both copy a group into a reused buffer
 * before walking it, so changes made on the way don't disturb the walk.
 */
#include "ai/npc/sensors/NoiseSourceSystems.h"

#include "ecs/Game/GameMatcher.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace Ecs::Npc {

namespace {

const Platform::Ecs::Matcher& NoiseSourcesWithDuration() {
    static const Platform::Ecs::Matcher matcher =
        Platform::Ecs::Matcher()
            .AllOf({GameComponentsLookup::NoiseSource, GameComponentsLookup::Duration})
            .WithComponentNames(&GameComponentsLookup::componentNames());
    return matcher;
}

} // namespace

CheckNoiseSourceLifetimeSystem::CheckNoiseSourceLifetimeSystem(const CheckNoiseSourceLifetimeSystemNeeds& needs)
    : Keeps(needs), _sources(needs._game.GetGroup(NoiseSourcesWithDuration())) {}

void CheckNoiseSourceLifetimeSystem::Execute() {
    const float now = static_cast<float>(_time.RealtimeSinceStartup());
    _sources.GetEntities(_buffer);
    for (GameEntity* source : _buffer) {
        if (source->isDestroyed()) continue;
        // With Timestamp 10 and Duration 5, a run at 14.5 keeps the source (5 <= 4.5 fails) and
        // one at 15 flags it (5 <= 5). A zero duration therefore expires on the first run.
        if (source->duration().Value <= now - source->noiseSource().Timestamp) source->isDestroyed(true);
    }
    _buffer.clear();
}

NoiseSourceDestroyedCleanUpSystem::NoiseSourceDestroyedCleanUpSystem(
    const NoiseSourceDestroyedCleanUpSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::Destroyed())), Keeps(needs),
      _inspecting(needs._game.GetGroup(GameMatcher::InspectedNoiseSources())),
      _hearing(needs._game.GetGroup(GameMatcher::HearingList())) {}

void NoiseSourceDestroyedCleanUpSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* source : entities) {
        const ::InstanceId id = source->id().Value;
        RemoveFromInspectedNouseSources(id);
        RemoveFromAgentsHearing(id);
    }
}

void NoiseSourceDestroyedCleanUpSystem::RemoveFromInspectedNouseSources(const ::InstanceId& id) {
    _inspecting.GetEntities(_buffer);
    for (GameEntity* agent : _buffer) {
        Games::InspectedNoiseSourcesComponent& inspected = agent->inspectedNoiseSources();
        // Drops every copy of the id: removing 4 from 4, 7, 4 moves 7 to the front, and the erase
        // below cuts the two leftovers.
        const auto end = std::remove(inspected.List.begin(), inspected.List.end(), id);
        if (end == inspected.List.end()) continue;
        inspected.List.erase(end, inspected.List.end());
        // The list was edited in place, so the same component is handed back purely to announce
        // the change.
        agent->ReplaceComponent(GameComponentsLookup::InspectedNoiseSources, &inspected);
    }
    _buffer.clear();
}

void NoiseSourceDestroyedCleanUpSystem::RemoveFromAgentsHearing(const ::InstanceId& id) {
    _hearing.GetEntities(_buffer);
    for (GameEntity* agent : _buffer) {
        Games::HearingListComponent& hearing = agent->hearingList();
        const auto heard = std::find_if(hearing.List.begin(), hearing.List.end(),
                                        [&id](const Games::LastKnown& entry) { return entry.Id == id; });
        // An agent that never heard this source is left alone, its wariness included.
        if (heard == hearing.List.end()) continue;
        hearing.List.erase(heard);
        // A listener without wariness has only its list to purge.
        if (agent->hasHearingWariness()) agent->hearingWariness().List.Erase(id);
        // Both lists are purged before either is announced, so whoever reacts to the hearing list
        // doesn't find the id still in the wariness.
        agent->ReplaceComponent(GameComponentsLookup::HearingList, &hearing);
        // Fetched again: a listener of the list may have changed the wariness meanwhile.
        if (agent->hasHearingWariness())
            agent->ReplaceComponent(GameComponentsLookup::HearingWariness, &agent->hearingWariness());
    }
    _buffer.clear();
}

} // namespace Ecs::Npc
