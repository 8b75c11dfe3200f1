/*
 * Binds the incident context provider into the container it is given, and nothing more.
 */
#include "composition/IncidentInstaller.h"

#include "ecs/ProjectContextProviders.h"
#include "platform/di/Container.h"

namespace Ecs::Incidents {

void IncidentInstaller::Install(Platform::Di::Container& container) {
    container.Bind<::Shared::IncidentContextProvider>();
}

} // namespace Ecs::Incidents
