#pragma once

#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "world/results/LocationResult.h"
#include "world/results/LocationResultSources.h"

#include <vector>

namespace Saves {

// What LocationResultProvider keeps.
struct LocationResultProviderNeeds {
    ::Shared::SharedContextProvider& _shared;
    ::Shared::MapContextProvider& _map;
    const ILocationIncidents& _incidents;
};

// Which four result lines the player's current location shows, in display order.
class LocationResultProvider final : private Platform::Di::Keeps<LocationResultProviderNeeds> {
public:
    using Keeps::Keeps;

    // Throws for a location without a map entity, for a location of no kind (logged first) or the
    // base, and for an incident of a kind that has no lines.
    std::vector<ELocationResultParameterType> GetResultList();

    // The lines of a kind of location; throws for None, Base and combinations of kinds.
    static std::vector<ELocationResultParameterType> GetResultList(ELocationResultType type);

private:
    ELocationResultType GetLocationType();
};

} // namespace Saves
