#include "world/results/LocationResultSources.h"

#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Raid/RaidContext.h"
#include "ecs/Raid/RaidEntity.h"
#include "platform/ecs/EntityIndex.h"

namespace Saves {

std::optional<ActiveIncident> LocationIncidents::FindActiveIncident(const std::string& location) const {
    for (IncidentEntity* incident : GetEntitiesWithLocation(_incidents, Plan::LocationId(location))) {
        if (!incident->isActive() || incident->hasCooldown()) continue;
        ActiveIncident found;
        if (incident->hasIncidentType()) found.Type = incident->incidentType().Type;
        if (incident->hasQuest()) found.Quest = incident->quest().Id;
        return found;
    }
    return std::nullopt;
}

std::string RaidHost::HostName() const {
    RaidEntity* raid = _raids.currentEntity();
    if (raid == nullptr || !raid->hasHostName()) return {};
    return raid->hostName().Value.Value();
}

} // namespace Saves
