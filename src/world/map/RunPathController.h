#pragma once

// The creators of map paths and the facade that hands each saved trip to the creators of its kind.

#include "platform/di/Injection.h"
#include "startup/scenes/keys/LocationId.h"
#include "world/map/TravelRecords.h"
#include "world/map/keys/EMapPointPathType.h"
#include "world/map/keys/Path.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ecs::Maps {

class IRunPathControllerListener {
public:
    virtual ~IRunPathControllerListener() = default;
    virtual bool Accepts(EMapPointPathType type) const = 0;
    // Queues the path point of a trip; without a path it is computed between the two markers.
    virtual void SetPath(const Plan::LocationId& departure, const Plan::LocationId& destination, std::int32_t duration,
                         bool boost, const PathRef& path, double departureTimestamp, const std::string& postfix) = 0;
};

// What RunPathControllerFacade keeps.
struct RunPathControllerFacadeNeeds {
    std::vector<IRunPathControllerListener*> _listeners;
};

class RunPathControllerFacade : private Platform::Di::Keeps<RunPathControllerFacadeNeeds> {
public:
    explicit RunPathControllerFacade(const RunPathControllerFacadeNeeds& needs) : Keeps(needs) {}

    // Replays a saved trip: every listener of its kind, in binding order, queues it again from its
    // saved departure time.
    void SetPath(const MovementSave& save);
};

} // namespace Ecs::Maps
