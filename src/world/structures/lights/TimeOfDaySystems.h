#pragma once

// The clock of the day and what follows it: the project's clock and its tutorial stop, and in a
// location the part of the day, the lights' fraction of the day and their rows, the lamps' working
// periods, the plan's day-cycle settings and the clock's speed.

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/Time.h"
#include "world/structures/lights/TimeOfDayDatabase.h"
#include "world/structures/plan/PlanBehaviours.h"

#include <vector>

namespace Ecs::Structures::TimesOfDay {

// The seconds of a day, which the clock never reaches.
inline constexpr float DaySeconds = TimeOfDaySettings::SecondsPerDay;
// 12:00, where the clock stands while the location's chapter is not done.
inline constexpr int NoonSeconds = 43200;

// What UpdateGlobalTimeSystem keeps.
struct UpdateGlobalTimeSystemNeeds {
    ::Shared::SharedContextProvider& _shared;
    Platform::Engine::ITime& _time;
};

// Moves the clock by the scaled frame time at its speed, round the day.
class UpdateGlobalTimeSystem final : public Ecs::AExecuteSystem,
                                     private Platform::Di::Keeps<UpdateGlobalTimeSystemNeeds> {
public:
    using Keeps::Keeps;
    void Execute() override;
};

// What ActivateGlobalTimeByTutorialSystem keeps.
struct ActivateGlobalTimeByTutorialSystemNeeds {
    ::Shared::SharedContextProvider& _shared;
};

// While the current location's chapter is not done the clock stands at noon.
class ActivateGlobalTimeByTutorialSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                                 private Platform::Di::Keeps<ActivateGlobalTimeByTutorialSystemNeeds> {
public:
    explicit ActivateGlobalTimeByTutorialSystem(const ActivateGlobalTimeByTutorialSystemNeeds& needs);

protected:
    bool Filter(SharedEntity* entity) override { return entity->hasTutorial(); }
    void React(std::vector<SharedEntity*>& entities) override;
};

// What the systems that follow the clock's time keep.
struct GlobalTimeFollowerNeeds {
    ::Shared::SharedContextProvider& _shared;
    StructureContext& _structures;
};

// The part of the day, the fraction of it and the shown game time follow the clock.
class ChangeTimeOfDaySystem final : public Ecs::AReactiveSystem<SharedEntity> {
public:
    explicit ChangeTimeOfDaySystem(::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;
};

// Every light of the location gets the fraction of the day as its Float.
class ChangeGlobalTimeOfStructuresSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                                 private Platform::Di::Keeps<GlobalTimeFollowerNeeds> {
public:
    explicit ChangeGlobalTimeOfStructuresSystem(const GlobalTimeFollowerNeeds& needs);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;

private:
    Platform::Ecs::Group<StructureEntity>& _lights;
    std::vector<StructureEntity*> _buffer;
};

// A lamp is on while no part of the day falls outside its working periods (so also while the
// part is None).
class VisibleLocalIlluminationSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                             private Platform::Di::Keeps<GlobalTimeFollowerNeeds> {
public:
    explicit VisibleLocalIlluminationSystem(const GlobalTimeFollowerNeeds& needs);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;

private:
    Platform::Ecs::Group<StructureEntity>& _lamps;
    std::vector<StructureEntity*> _buffer;
};

// What the light row systems keep.
struct IlluminationInitializeSystemNeeds {
    const TimeOfDayDatabase& _database;
};

// A main light's id set: its row from the table (none or two throw).
class GlobalIlluminationInitializeSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                                 private Platform::Di::Keeps<IlluminationInitializeSystemNeeds> {
public:
    GlobalIlluminationInitializeSystem(const IlluminationInitializeSystemNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override { return entity->hasGlobalIlluminationId(); }
    void React(std::vector<StructureEntity*>& entities) override;
};

// A lamp's id set: its row from the table (none or two throw).
class LocalIlluminationInitializeSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                                private Platform::Di::Keeps<IlluminationInitializeSystemNeeds> {
public:
    LocalIlluminationInitializeSystem(const IlluminationInitializeSystemNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override { return entity->hasLocalIlluminationId(); }
    void React(std::vector<StructureEntity*>& entities) override;
};

// What TimeOfDayPlanInitializer keeps.
struct TimeOfDayPlanInitializerNeeds {
    ::Shared::SharedContextProvider& _shared;
    const TimeOfDayDatabase& _database;
};

// The loaded plan's day-cycle settings go onto the clock, which then runs at their speed where
// the clock is active; where the location's chapter is unfinished it stands at noon. A plan that
// names none leaves the clock as it is.
class TimeOfDayPlanInitializer final : public IOnPlanLoadedListener,
                                       private Platform::Di::Keeps<TimeOfDayPlanInitializerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOnPlanLoadedListener>;
    using Keeps::Keeps;
    void OnPlanLoaded(PlanBehaviour& plan) override;
};

// The clock switched on or off: its speed follows.
class SetTimeSpeedByActiveSystem final : public Ecs::AReactiveSystem<SharedEntity> {
public:
    explicit SetTimeSpeedByActiveSystem(::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override { return entity->hasGlobalTime(); }
    void React(std::vector<SharedEntity*>& entities) override;

private:
    SharedContext& _shared;
};

} // namespace Ecs::Structures::TimesOfDay
