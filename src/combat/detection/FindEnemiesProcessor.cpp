#include "combat/detection/FindEnemiesProcessor.h"

#include "core/extensions/SortListByDistanceComparer.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Ecs::Games {

namespace {

// The other's team is listed among the creature's enemies; a creature without a list has none.
bool Lists(const EntityGrid::Kind& creature, const EntityGrid::Kind& other) {
    return creature.hasTeam && other.hasTeam && creature.IsHostileTo(other.team);
}

// Whether creatures of these kinds may fight: all members of a kind alike. Either side listing the
// other makes them enemies; one of the unselectable team never is, nor is a noise source.
bool AreEnemies(const EntityGrid::Kind& agent, const EntityGrid::Kind& other) {
    if (other.noiseSource || !other.hasTeam || other.team == Umpire::ETeam::Unselectable) return false;
    return Lists(agent, other) || Lists(other, agent);
}

} // namespace

FindEnemiesProcessor::FindEnemiesProcessor(const FindEnemiesProcessorNeeds& needs)
    : FindEnemiesProcessor(Platform::Di::byHand, needs, EntityGrid::EWalk::Cells) {}

FindEnemiesProcessor::FindEnemiesProcessor(Platform::Di::ByHand, const FindEnemiesProcessorNeeds& needs,
                                           EntityGrid::EWalk walk)
    : Keeps(needs), _teams(needs._game, GameMatcher::Team(), walk), _teamed(needs._game.GetGroup(GameMatcher::Team())),
      _sight(needs._physics, needs._layers) {}

// The grid gives only the agent's enemies, each with a place.
bool FindEnemiesProcessor::IsCandidate(const GameEntity& agent, const GameEntity& other, float reachSqr,
                                       float& distanceSqr) const {
    if (&other == &agent) return false;
    distanceSqr = (other.position().Vector - agent.position().Vector).SqrMagnitude();
    if (distanceSqr > reachSqr || other.isDead()) return false;
    return !GameContextExtensions::IsVisionObstructed(_sight, agent, other);
}

void FindEnemiesProcessor::Execute(GameEntity& agent) {
    if (!agent.hasPosition()) return;
    const float reachSqr = agent.hasWeaponParameters()
                               ? agent.weaponParameters().DamageRange * agent.weaponParameters().DamageRange
                               : DefaultReachSqr;
    // The reach is squared: its root is the radius to ask the grid for.
    // Only the kinds it may fight: a crowd of its own side is not looked at.
    const EntityGrid::Kind agentKind = EntityGrid::Kind::Of(agent);
    // Room for everyone with a team, made as creatures join, so a crowd closing in grows nothing.
    const auto teamed = static_cast<std::size_t>(_teamed.count());
    if (_ids.capacity() < teamed) {
        _entities.reserve(teamed);
        _distances.reserve(teamed);
        _ids.reserve(teamed);
    }
    _teams.Within(agent.position().Vector, std::sqrt(reachSqr), _entities,
                  [&agentKind](const EntityGrid::Kind& kind) { return AreEnemies(agentKind, kind); });
    for (const EntityGrid::Hit& hit : _entities) {
        float distanceSqr = 0;
        if (IsCandidate(agent, *hit.entity, reachSqr, distanceSqr))
            _distances.push_back({distanceSqr, hit.rank, hit.entity});
    }
    Sort();
    for (const Enemy& enemy : _distances) _ids.push_back(enemy.entity->id().Value);
    Publish(agent);
    _entities.clear();
    _distances.clear();
    _ids.clear();
}

// By the distance comparer's order (not-a-number first), equal distances in the group's order; in
// place, so nothing is allocated.
void FindEnemiesProcessor::Sort() {
    using Comparer = Extensions::SortListByDistanceComparer<GameEntity*>;
    std::sort(_distances.begin(), _distances.end(), [](const Enemy& a, const Enemy& b) {
        const int compared = Comparer::Compare(a.distanceSqr, b.distanceSqr);
        return compared != 0 ? compared < 0 : a.rank < b.rank;
    });
}

void FindEnemiesProcessor::Publish(GameEntity& agent) {
    const bool hasList = agent.hasAttackTargetsInRadius();
    const std::size_t before = hasList ? agent.attackTargetsInRadius().List.size() : 0;
    if (_ids.empty()) {
        if (before > 0) {
            auto& list = agent.attackTargetsInRadius().List;
            list.clear();
            agent.ReplaceAttackTargetsInRadius(list);
        }
        if (agent.hasAttackTarget()) agent.RemoveAttackTarget();
        return;
    }
    if (hasList) {
        auto& list = agent.attackTargetsInRadius().List;
        // Grown once to the bound rather than step by step as more enemies come within reach.
        if (list.capacity() < _ids.size()) list.reserve(_ids.capacity());
        list.assign(_ids.begin(), _ids.end());
        agent.ReplaceAttackTargetsInRadius(list);
    } else {
        agent.ReplaceAttackTargetsInRadius(_ids);
    }
    if (agent.hasAttackTarget() && std::find(_ids.begin(), _ids.end(), agent.attackTarget().Id) != _ids.end()) return;
    agent.ReplaceAttackTarget(_ids.front());
}

} // namespace Ecs::Games
