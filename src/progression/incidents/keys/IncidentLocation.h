#pragma once

#include "startup/scenes/keys/LocationId.h"

#include <string>

namespace Ecs::Incidents {

// A place an incident may stand: a map point (by name) or a location.
struct IncidentLocation {
    bool IsPoint = false;
    std::string PointId;
    Plan::LocationId LocationId;

    bool operator==(const IncidentLocation&) const = default;
};

} // namespace Ecs::Incidents
