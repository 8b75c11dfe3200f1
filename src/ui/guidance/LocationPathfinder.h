#pragma once

// The route from a position to a guidance address, with its status costs.

#include "ecs/ContextProviders.h"
#include "platform/di/Injection.h"
#include "ui/guidance/LocationAddressDereferencer.h"
#include "ui/guidance/Pathfinder.h"
#include "world/structures/signals/location/ILocationPathfinder.h"

#include <cstdint>
#include <vector>

namespace Ui::Guidance {

using Ecs::Structures::ILocationPathfinder;
using Ecs::Structures::LocationPath;

// What LocationPathfinder keeps.
struct LocationPathfinderNeeds {
    ::Shared::SharedContextProvider& _shared;
    ILocationAddressDereferencer& _dereferencer;
    Pathfinder& _pathfinder;
};

class LocationPathfinder final : public ILocationPathfinder, private Platform::Di::Keeps<LocationPathfinderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocationPathfinder>;

    explicit LocationPathfinder(const LocationPathfinderNeeds& needs);

    // -100 for an address of another location than the player's, -1 when it resolves to nothing or
    // no route reaches it, 0 when it is the start room, else the cheapest route's cost and passages.
    LocationPath GetPath(const Platform::Vector3& start, const InstanceId& startRoom,
                         const LocationAddress& address) override;

private:
    std::vector<InstanceId> _passages;
    std::uint32_t _generation = 0;
};

} // namespace Ui::Guidance
