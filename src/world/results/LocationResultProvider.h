#pragma once

#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "world/results/LocationResult.h"
#include "world/results/LocationResultSources.h"

#include <vector>

namespace Saves {

// Which four result lines the player's current location shows, in display order.
class LocationResultProvider final {
public:
    LocationResultProvider(::Shared::SharedContextProvider& shared, ::Shared::MapContextProvider& map,
                           const ILocationIncidents& incidents)
        : _shared(shared), _map(map), _incidents(incidents) {}

    // Throws for a location without a map entity, for a location of no kind (logged first) or the
    // base, and for an incident of a kind that has no lines.
    std::vector<ELocationResultParameterType> GetResultList();

    // The lines of a kind of location; throws for None, Base and combinations of kinds.
    static std::vector<ELocationResultParameterType> GetResultList(ELocationResultType type);

private:
    ELocationResultType GetLocationType();

    ::Shared::SharedContextProvider& _shared;
    ::Shared::MapContextProvider& _map;
    const ILocationIncidents& _incidents;
};

} // namespace Saves
