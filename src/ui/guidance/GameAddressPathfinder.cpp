/*
 * Picks the creature a player should be led to: route cost through the rooms decides, and straight
 * distance settles near ties. Dead creatures and negative costs are passed over.
 */
#include "ui/guidance/GameAddressPathfinder.h"

#include "ecs/Game/GameEntity.h"

#include <cmath>

namespace Ui::Guidance {

namespace {

Platform::Vector3 PositionOf(const GameEntity& entity) {
    return entity.hasPosition() ? entity.position().Vector : Platform::Vector3{};
}

InstanceId RoomOf(const GameEntity& entity) {
    return entity.hasCoordinate() ? entity.coordinate().Current : InstanceId::None();
}

} // namespace

GameEntity* GameAddressPathfinder::FindNearest(const GameEntity& player,
                                               const Platform::Ecs::EntitySet<GameEntity>& candidates) {
    if (candidates.Empty()) return nullptr;
    GameEntity* choice = nullptr;
    float bestCost = NoRouteCost;
    float bestSqrDistance = NoRouteCost;
    const Platform::Vector3 start = PositionOf(player);
    const InstanceId source = RoomOf(player);
    for (GameEntity* candidate : candidates) {
        if (candidate->isDead()) continue;
        // The route starts at the player's exact position but ends at the candidate's room, so
        // creatures sharing a room cost the same and distance must part them.
        const float cost = _pathfinder.FindOptimalPath(start, source, RoomOf(*candidate)).Cost;
        if (cost < 0.0f || cost > bestCost) continue;
        const float sqrDistance = (PositionOf(*candidate) - start).SqrMagnitude();
        const bool isEqual = std::fabs(cost - bestCost) < EqualCost;
        // With a best of 5.0 at squared distance 4, a cost of 4.995 at 9 changes nothing, while
        // 4.5 at 9 wins.
        if (sqrDistance < bestSqrDistance || !isEqual) {
            choice = candidate;
            bestCost = cost;
            bestSqrDistance = sqrDistance;
        }
    }
    return choice;
}

} // namespace Ui::Guidance
