#pragma once

// The craft bar on a crafting station's action icons: the station's current craft as
// StationProgress on its actions, the bar filled once per clock second, and hidden when the craft
// is gone.

#include "core/ids/InstanceId.h"
#include "core/time/Clock.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"
#include "world/stations/keys/BlueprintId.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Ui {
class IIconDatabase;
}

namespace Ecs::Structures {

// What StationProgressUpdateSystem keeps.
struct StationProgressUpdateSystemNeeds {
    ActionsContext& _actions;
};

// A station's queue set or replaced: the actions with an icon get the current craft (the first
// incomplete element, else the last) as StationProgress; an empty queue takes it away. Scout
// stations show none. A queued blueprint the station lacks (a saved queue that content no longer
// matches) takes the progress away too, and is logged once per station and blueprint.
class StationProgressUpdateSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                          private Platform::Di::Keeps<StationProgressUpdateSystemNeeds> {
public:
    StationProgressUpdateSystem(const StationProgressUpdateSystemNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    void RemoveProgress(const StructureEntity& station);
    void Report(const StructureEntity& station, const ::Blueprints::BlueprintId& blueprint);

    std::vector<std::pair<InstanceId, ::Blueprints::BlueprintId>> _reported;
};

// What StationProgressVisibilitySystem keeps.
struct StationProgressVisibilitySystemNeeds {
    ActionsContext& _actions;
    const ::Ecs::IClock& _clock;
    const ::Ui::IIconDatabase& _icons;
};

// Once per whole second of the clock, every icon of an action with StationProgress fills its craft
// bar with the share of the craft done, showing the craft's result icon.
class StationProgressVisibilitySystem final : public Ecs::AExecuteSystem,
                                              private Platform::Di::Keeps<StationProgressVisibilitySystemNeeds> {
public:
    explicit StationProgressVisibilitySystem(const StationProgressVisibilitySystemNeeds& needs);

    void Execute() override;

    // The share done at now: 1 - (end - now) / full, and 1 for a craft whose boosts cut its whole
    // duration (full of 0 or less), which has nothing left to wait for.
    static float Fraction(double fullTime, double endTime, double now);

private:
    Platform::Ecs::Group<ActionsEntity>& _bars;
    std::vector<ActionsEntity*> _buffer;
    std::int64_t _lastTimestamp = 0;
};

// An action's StationProgress gone: its icon hides the craft bar and shows its own picture again.
class HideStationProgressSystem final : public Ecs::AReactiveSystem<ActionsEntity> {
public:
    explicit HideStationProgressSystem(ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

} // namespace Ecs::Structures
