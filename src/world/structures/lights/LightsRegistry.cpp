// The time of day's classes as the installers bind them: the clock, the part of the day, the
// lights and their table.

#include "platform/di/catalog/Registration.h"
#include "world/structures/lights/TimeOfDayDatabase.h"
#include "world/structures/lights/TimeOfDaySystems.h"

namespace Registries {

void RegisterLights(Composition::Registry& registry) {
    using namespace Ecs::Structures::TimesOfDay;
    registry.Add<TimeOfDayDatabase>("TimeOfDayDatabase");
    registry.Add<UpdateGlobalTimeSystem>("UpdateGlobalTimeSystem");
    registry.Add<ActivateGlobalTimeByTutorialSystem>("ActivateGlobalTimeByTutorialSystem");
    registry.Add<VisibleLocalIlluminationSystem>("VisibleLocalIlluminationSystem");
    registry.Add<LocalIlluminationInitializeSystem>("LocalIlluminationInitializeSystem");
    registry.Add<ChangeGlobalTimeOfStructuresSystem>("ChangeGlobalTimeOfStructuresSystem");
    registry.Add<ChangeTimeOfDaySystem>("ChangeTimeOfDaySystem");
    registry.Add<GlobalIlluminationInitializeSystem>("GlobalIlluminationInitializeSystem");
    registry.Add<TimeOfDayPlanInitializer>("TimeOfDayPlanInitializer");
    registry.Add<SetTimeSpeedByActiveSystem>("SetTimeSpeedByActiveSystem");
}

} // namespace Registries
