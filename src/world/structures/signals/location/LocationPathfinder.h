#pragma once

// Least stand-in for the route finding between rooms, which its own feature builds: the
// interface the exit finder asks, and a path finder that finds no path.

#include "core/ids/InstanceId.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "progression/quests/keys/EAddressType.h"

#include <string>
#include <vector>

namespace Ecs::Structures {

// Where a route leads: a structure's dotted name in a location.
struct LocationAddress {
    std::string Target;
    std::string Location;
    Ecs::Shared::EAddressType Type = Ecs::Shared::EAddressType::Location;
};

struct LocationPath {
    // -100: the address is in another location; -1: no target or no path; 0: the target is in the
    // start room; else the length in metres.
    float Distance = -1.0f;
    std::vector<std::string> Passages;
};

class ILocationPathfinder {
public:
    virtual ~ILocationPathfinder() = default;
    virtual LocationPath GetPath(const Platform::Vector3& start, const InstanceId& startRoom,
                                 const LocationAddress& address) = 0;
};

// Knows no room: every address is unreachable.
class LocationPathfinder final : public ILocationPathfinder {
public:
    using Injection = Platform::Di::Interfaces<ILocationPathfinder>;
    LocationPath GetPath(const Platform::Vector3&, const InstanceId&, const LocationAddress&) override { return {}; }
};

} // namespace Ecs::Structures
