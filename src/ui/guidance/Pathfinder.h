#pragma once

// The cheapest room route between two rooms and the passages it goes through.

#include "core/ids/InstanceId.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "ui/guidance/PathfinderMapBuilder.h"
#include "ui/guidance/RoomCostHeuristics.h"

#include <optional>
#include <vector>

namespace Ui::Guidance {

// The cost of the kept route and the route (a pooled view, valid until the next query), or the
// largest cost and none.
struct OptimalPath {
    float Cost = NoRouteCost;
    std::optional<IdListView> Route;
};

// What Pathfinder keeps.
struct PathfinderNeeds {
    IPathfinderMapBuilder& _map;
    IRoomCostHeuristics& _heuristics;
};

class Pathfinder final : private Platform::Di::Keeps<PathfinderNeeds> {
public:
    using Keeps::Keeps;

    // The first of equally cheap routes in enumeration order.
    OptimalPath FindOptimalPath(const Platform::Vector3& start, const InstanceId& source,
                                const InstanceId& destination);
    // 0 for one room; a two-room route counts its leg twice, once measured from the start and once
    // from the target room; longer ones measure the first leg from the start, the others from rooms.
    float CalculateCost(const Platform::Vector3& start, const InstanceId& source, const IdListView& route);
    // One passage id per leg, in route order: a new list.
    std::vector<InstanceId> ConvertRoomsToPassages(const IdListView& route);
    // The same into a caller's list (cleared first), for per-frame callers that reuse one.
    void ConvertRoomsToPassages(const IdListView& route, std::vector<InstanceId>& passages);
};

} // namespace Ui::Guidance
