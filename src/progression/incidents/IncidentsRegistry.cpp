// The incidents' bindable classes, as the installers bind them.

#include "core/strategies/GenericStrategies.h"
#include "platform/di/catalog/Registration.h"
#include "progression/incidents/IncidentSaveProcessors.h"
#include "progression/incidents/IncidentsDatabase.h"
#include "progression/incidents/LoadIncidentSystem.h"

namespace Registries {

void RegisterIncidents(Composition::Registry& registry) {
    registry.Add<Ecs::Incidents::IncidentsDatabase>("IncidentsDatabase");
    registry.Add<Ecs::Incidents::LoadIncidentSystem>("LoadIncidentSystem");
    registry.Add<Ecs::Incidents::IncidentLoadProcessor>("IncidentLoadProcessor");
    registry.Add<Ecs::Incidents::IncidentSaveProcessor>("IncidentSaveProcessor");
    registry.Add<Ecs::Incidents::ConvoySaveProcessor>("ConvoySaveProcessor");
    registry.Add<Ecs::Incidents::ConvoyLoadProcessor>("ConvoyLoadProcessor");
    registry.Add<Ecs::IncidentStateStrategy>("IncidentStateStrategy");
    registry.Add<Ecs::IncidentDrawerStrategy>("IncidentDrawerStrategy");
    registry.Add<Ecs::ResetIncidentStrategy>("ResetIncidentStrategy");
}

} // namespace Registries
