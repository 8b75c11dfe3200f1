/*
 * Moves one clock entity of the Shared context and derives the day cycle from it. A written
 * GlobalTime wakes the systems that set the part of the day, its fraction and the lights' Float;
 * the written TimeOfDay then wakes the lamp switch. A change of Active on a tutorial entity stops
 * or starts the clock, and one on the clock recomputes its speed. Loading a plan puts new settings
 * on the clock and writes its time again, which sends the same chain through.
 */
#include "world/structures/lights/TimeOfDaySystems.h"

#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/core/Exception.h"

#include <cmath>

namespace Ecs::Structures::TimesOfDay {

namespace TimeOfDaySystemsDetail {

// std::fmod keeps the sign of its dividend, so a negative time is lifted by one day before the
// division. With a day of 86400 s, -21600 becomes 64800 and gives 0.75; 108000 wraps to 21600 and
// gives 0.25.
float DayFraction(float seconds) {
    float inDay = std::fmod(seconds, DaySeconds);
    if (inDay < 0.0f) inDay += DaySeconds;
    return inDay / DaySeconds;
}

bool FollowsClock(const SharedEntity& entity) { return entity.hasGlobalTime() && entity.hasTimeOfDaySettings(); }

// The period bits outside the working ones.
bool WorksIn(ETimeOfDay working, ETimeOfDay current) {
    // Working bits 6 and current 2 leave 2 & ~6 = 0, so the lamp is on; current 8 leaves 8, so it
    // is off. Current 10 is off too, since one bit outside is enough.
    return (static_cast<std::int32_t>(current) & ~static_cast<std::int32_t>(working)) == 0;
}

} // namespace TimeOfDaySystemsDetail

using namespace TimeOfDaySystemsDetail;

void UpdateGlobalTimeSystem::Execute() {
    SharedContext& shared = _shared.Context();
    SharedEntity* clock = shared.globalTimeEntity();
    if (clock == nullptr || !clock->hasTimeSpeed()) return;
    const float now = clock->globalTime().Timestamp;
    // With a day of 86400 s, 86390 plus 0.5 s at speed 40 is 86410 and wraps to 10. A negative
    // speed can pass below zero, which is then lifted back by a day.
    float next = std::fmod(now + _time.DeltaTime() * clock->timeSpeed().Value, DaySeconds);
    if (next < 0.0f) next += DaySeconds;
    // A clock that stands still is not written again, so nothing that follows it runs each frame.
    if (next != now) clock->ReplaceGlobalTime(next);
}

// The collector takes needs, not the kept _shared: AReactiveSystem is constructed before Keeps, so
// that member does not exist yet. AddedOrRemoved catches Active being cleared as well as set.
ActivateGlobalTimeByTutorialSystem::ActivateGlobalTimeByTutorialSystem(
    const ActivateGlobalTimeByTutorialSystemNeeds& needs)
    : AReactiveSystem(
          needs._shared.Context().CreateCollector(SharedMatcher::Active(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

void ActivateGlobalTimeByTutorialSystem::React(std::vector<SharedEntity*>&) {
    SharedContext& shared = _shared.Context();
    SharedEntity* clock = shared.globalTimeEntity();
    if (clock == nullptr) return; // no clock before the save's load step made it
    const bool complete = ::Ecs::Shared::SharedContextExtensions::IsCurrentLocationTutorialComplete(shared);
    if (!complete) ::Ecs::Shared::SharedContextExtensions::UpdateGlobalTime(shared, NoonSeconds);
    // A change of Active here wakes SetTimeSpeedByActiveSystem, which works out the speed. On
    // completion the time is left alone, so the clock goes on from where it stood.
    clock->isActive(complete);
}

ChangeTimeOfDaySystem::ChangeTimeOfDaySystem(::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::GlobalTime())) {}

bool ChangeTimeOfDaySystem::Filter(SharedEntity* entity) { return FollowsClock(*entity); }

void ChangeTimeOfDaySystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) {
        const float percent = DayFraction(entity->globalTime().Timestamp);
        // This write is what wakes VisibleLocalIlluminationSystem; the lamps do not watch
        // GlobalTime themselves.
        entity->ReplaceTimeOfDay(entity->timeOfDaySettings().Value.GetTime(percent));
        entity->ReplaceTimeOfDayProgress(percent);
        // The game time is rebuilt from the fraction, so it stays inside one day even where the
        // timestamp does not: 108000 is written as 21600.
        entity->ReplaceGameTime(percent * DaySeconds);
    }
}

// A light joins the group once it has a row; either component is enough, so main lights and lamps
// share one pass.
ChangeGlobalTimeOfStructuresSystem::ChangeGlobalTimeOfStructuresSystem(const GlobalTimeFollowerNeeds& needs)
    : AReactiveSystem(needs._shared.Context().CreateCollector(SharedMatcher::GlobalTime())), Keeps(needs),
      _lights(needs._structures.GetGroup(Platform::Ecs::Matcher().AnyOf(
          {StructureComponentsLookup::GlobalIllumination, StructureComponentsLookup::LocalIllumination}))) {}

bool ChangeGlobalTimeOfStructuresSystem::Filter(SharedEntity* entity) { return FollowsClock(*entity); }

void ChangeGlobalTimeOfStructuresSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) {
        const float percent = DayFraction(entity->globalTime().Timestamp);
        // The listeners a Float change calls may change the lights' components.
        for (StructureEntity* light : _lights.GetEntities(_buffer)) light->ReplaceFloat(percent);
    }
}

VisibleLocalIlluminationSystem::VisibleLocalIlluminationSystem(const GlobalTimeFollowerNeeds& needs)
    : AReactiveSystem(needs._shared.Context().CreateCollector(SharedMatcher::TimeOfDay())), Keeps(needs),
      _lamps(needs._structures.GetGroup(StructureMatcher::LocalIllumination())) {}

bool VisibleLocalIlluminationSystem::Filter(SharedEntity* entity) {
    return entity->hasTimeOfDaySettings() && entity->hasTimeOfDay();
}

void VisibleLocalIlluminationSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) {
        const ETimeOfDay current = entity->timeOfDay().Value;
        for (StructureEntity* lamp : _lamps.GetEntities(_buffer))
            lamp->ReplaceBoolean(WorksIn(lamp->localIllumination().Value.WorkingTime, current));
    }
}

GlobalIlluminationInitializeSystem::GlobalIlluminationInitializeSystem(const IlluminationInitializeSystemNeeds& needs,
                                                                       StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::GlobalIlluminationId())), Keeps(needs) {}

// Replace also serves an entity whose id is set a second time, which then gets the new row. Get
// throws for an id without exactly one row, and the entities after it in the batch then get none.
void GlobalIlluminationInitializeSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities)
        entity->ReplaceGlobalIllumination(_database.Get(entity->globalIlluminationId().Value));
}

LocalIlluminationInitializeSystem::LocalIlluminationInitializeSystem(const IlluminationInitializeSystemNeeds& needs,
                                                                     StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::LocalIlluminationId())), Keeps(needs) {}

void LocalIlluminationInitializeSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities)
        entity->ReplaceLocalIllumination(_database.Get(entity->localIlluminationId().Value));
}

void TimeOfDayPlanInitializer::OnPlanLoaded(PlanBehaviour& plan) {
    if (plan.TimeOfDaySettings.Value().empty()) return;
    SharedContext& shared = _shared.Context();
    SharedEntity* clock = shared.globalTimeEntity();
    if (clock == nullptr)
        throw Platform::Exception("[TimeOfDayPlanInitializer] The Shared context has no GlobalTime entity");
    // Looked up before the clock is touched, so an id that is not in the table throws and leaves
    // the old settings in place.
    const TimeOfDaySettings& settings = _database.Get(plan.TimeOfDaySettings);
    clock->ReplaceTimeOfDaySettings(settings);
    // A start into a location changes no chapter's Active, so the noon rule of an unfinished
    // chapter is kept here too: the clock stands as it does when the location is entered by the map.
    const SharedEntity* player = shared.playerEntity();
    if (player != nullptr && player->hasCurrentLocation() &&
        !::Ecs::Shared::SharedContextExtensions::IsCurrentLocationTutorialComplete(shared)) {
        ::Ecs::Shared::SharedContextExtensions::UpdateGlobalTime(shared, NoonSeconds);
        clock->isActive(false);
    }
    // Written again so the part of the day, the game time and the lights follow the new settings.
    const float now = clock->globalTime().Timestamp;
    // The time is read after the noon rule, so an unfinished chapter sends noon through the chain.
    clock->ReplaceGlobalTime(now);
    // The speed rule needs the part of the day, which the reactive step writes only later in the
    // frame: the first location of a run would otherwise keep a standing clock.
    if (!clock->hasTimeOfDay()) clock->AddTimeOfDay(settings.GetTime(DayFraction(now)));
    ::Ecs::Shared::SharedContextExtensions::RefreshTimeSpeed(shared);
}

SetTimeSpeedByActiveSystem::SetTimeSpeedByActiveSystem(::Shared::SharedContextProvider& shared)
    : AReactiveSystem(
          shared.Context().CreateCollector(SharedMatcher::Active(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      _shared(shared.Context()) {}

// Runs whether the tutorial system or a plan load changed the clock's Active; the speed is worked
// out from the context, not from the batch.
void SetTimeSpeedByActiveSystem::React(std::vector<SharedEntity*>&) {
    ::Ecs::Shared::SharedContextExtensions::RefreshTimeSpeed(_shared);
}

} // namespace Ecs::Structures::TimesOfDay
