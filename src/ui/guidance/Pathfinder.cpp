/*
 * Prices each route the map builder enumerates by summing its leg costs, and keeps the cheapest.
 * The kept route is still a view of the builder's pooled list, so it has to be used or converted
 * before the next query.
 */
#include "ui/guidance/Pathfinder.h"

#include <cstddef>

namespace Ui::Guidance {

OptimalPath Pathfinder::FindOptimalPath(const Platform::Vector3& start, const InstanceId& source,
                                        const InstanceId& destination) {
    OptimalPath best;
    for (const IdListView& route : _map.GetAllPath(source, destination)) {
        const float cost = CalculateCost(start, source, route);
        // A route with an impassable leg costs at least NoRouteCost, the starting value, so the
        // strict comparison leaves Route empty for it.
        if (cost < best.Cost) {
            best.Cost = cost;
            best.Route = route;
        }
    }
    return best;
}

float Pathfinder::CalculateCost(const Platform::Vector3& start, const InstanceId& source, const IdListView& route) {
    if (route.size() < 2) return 0.0f;
    if (route.size() == 2) {
        // With the start 3 from the door and the door 4 from the target room, this gives (3 + 4 +
        // 1) + (4 + 4 + 1) = 17.
        return _heuristics.CalculatePositionToRoom(route[0], route[1], start).Cost +
               _heuristics.CalculateRoomToRoom(route[0], route[1]).Cost;
    }
    float cost = 0.0f;
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        cost += route[i] == source ? _heuristics.CalculatePositionToRoom(route[i], route[i + 1], start).Cost
                                   : _heuristics.CalculateRoomToRoom(route[i], route[i + 1]).Cost;
    }
    return cost;
}

std::vector<InstanceId> Pathfinder::ConvertRoomsToPassages(const IdListView& route) {
    std::vector<InstanceId> passages;
    ConvertRoomsToPassages(route, passages);
    return passages;
}

void Pathfinder::ConvertRoomsToPassages(const IdListView& route, std::vector<InstanceId>& passages) {
    passages.clear();
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        // A leg without a joining passage adds None, which keeps entry i matched to leg i.
        passages.push_back(_heuristics.CalculateRoomToRoom(route[i], route[i + 1]).Passage);
    }
}

} // namespace Ui::Guidance
