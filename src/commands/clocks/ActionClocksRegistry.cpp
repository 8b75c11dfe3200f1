// The action clocks' and station craft bars' bindable classes. The composition includes this file
// into its registry.

#include "commands/clocks/ActionClockSystems.h"
#include "commands/clocks/ClockFeederSystems.h"
#include "commands/clocks/StationProgressSystems.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Adds thirteen systems under their class names: the four that start and stop clocks, the six that
// count them down on icons, and three for station progress. The calls are in alphabetical order,
// which doesn't follow the path of a clock.
void RegisterActionClocks(Composition::Registry& registry) {
    registry.Add<Ecs::Structures::ClockDailyRewardClockSystem>("ClockDailyRewardClockSystem");
    registry.Add<Ecs::Structures::HideStationProgressSystem>("HideStationProgressSystem");
    registry.Add<Ecs::Structures::SleepTimestampSystem>("SleepTimestampSystem");
    registry.Add<Ecs::Structures::StationProgressUpdateSystem>("StationProgressUpdateSystem");
    registry.Add<Ecs::Structures::StationProgressVisibilitySystem>("StationProgressVisibilitySystem");
    registry.Add<Ecs::Structures::StationUpgradeBlueprintQueueClockSystem>("StationUpgradeBlueprintQueueClockSystem");
    // These entries work as a chain: without the structure systems actions get no TimeTick,
    // without the decrement system it never falls, and without the two TimeTick systems the icons
    // don't follow it.
    registry.Add<Ecs::Structures::StructureClockAddedSystem>("StructureClockAddedSystem");
    registry.Add<Ecs::Structures::StructureClockRemovedSystem>("StructureClockRemovedSystem");
    registry.Add<Ecs::Structures::StructureDailyAddedSystem>("StructureDailyAddedSystem");
    registry.Add<Ecs::Structures::StructureTimerChangeSystem>("StructureTimerChangeSystem");
    registry.Add<Ecs::Structures::TimeTickAddedSystem>("TimeTickAddedSystem");
    registry.Add<Ecs::Structures::TimeTickDecrementSystem>("TimeTickDecrementSystem");
    registry.Add<Ecs::Structures::TimeTickRemovedSystem>("TimeTickRemovedSystem");
}

} // namespace Registries
