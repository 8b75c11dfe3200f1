#pragma once

// The route from a position to a guidance address, which the exit finder asks; the guidance
// builds the answer.

#include "core/ids/InstanceId.h"
#include "platform/math/Vector3.h"
#include "ui/guidance/keys/IdListView.h"
#include "ui/guidance/keys/LocationAddress.h"

namespace Ecs::Structures {

struct LocationPath {
    // The statuses below 0 and 0; above 0 the cost of the cheapest room route.
    static constexpr float OtherLocation = -100.0f;
    static constexpr float NotFound = -1.0f;
    static constexpr float SameRoom = 0.0f;

    float Cost = NotFound;
    // One passage id per leg, in route order; empty for every status. Valid until the next GetPath
    // of the same finder.
    IdListView Passages;
};

class ILocationPathfinder {
public:
    virtual ~ILocationPathfinder() = default;
    virtual LocationPath GetPath(const Platform::Vector3& start, const InstanceId& startRoom,
                                 const LocationAddress& address) = 0;
};

} // namespace Ecs::Structures
