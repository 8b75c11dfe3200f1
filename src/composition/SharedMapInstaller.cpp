/*
 * Binds the four services of the shared world map into the container it is given; the order of the
 * Bind calls is part of the contract its header states.
 */
#include "composition/SharedMapInstaller.h"

#include "ecs/ProjectContextProviders.h"
#include "platform/di/Container.h"
#include "world/map/MapLocationSaveProcessor.h"
#include "world/map/MapStateSystems.h"
#include "world/map/SharedMapLoadProcessor.h"

namespace Ecs::Maps {

void SharedMapInstaller::Install(Platform::Di::Container& container) {
    container.Bind<::Shared::MapContextProvider>();
    container.Bind<SharedMapLoadProcessor>();
    container.Bind<MapLocationSaveProcessor>();
    container.Bind<MapEntitiesCleanerSystem>();
}

} // namespace Ecs::Maps
