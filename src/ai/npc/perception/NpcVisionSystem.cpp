#include "ai/npc/perception/NpcVisionSystem.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/engine/Time.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/NavigationService.h"
#include "world/structures/keys/HorizontalVisionCone.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Ecs::Npc {

using Games::GameContextExtensions;
using Games::LastKnown;

namespace {

// Whether the seer may see a creature of that kind: all its members alike.
bool IsSeeableBy(const GameEntity& seer, const Games::EntityGrid::Kind& other) {
    if (!other.hasTeam || other.team == Umpire::ETeam::Unselectable) return false;
    // Enmity is read from both sides; a side without a list has none.
    const bool seerHostile = seer.hasHostileTeams() && seer.hostileTeams().IsHostileTo(other.team);
    const bool otherHostile = seer.hasTeam() && other.IsHostileTo(seer.team().Value);
    return seerHostile || otherHostile;
}

Platform::Nav::NodeHandle NearestNode(Platform::Nav::NavigationService& service, const Platform::Vector3& position) {
    return service.GetNearest(position, Platform::Nav::NNConstraint::None()).node;
}

} // namespace

NpcVisionSystem::NpcVisionSystem(const NpcVisionSystemNeeds& needs)
    : NpcVisionSystem(Platform::Di::byHand, needs, Games::EntityGrid::EWalk::Cells) {}

NpcVisionSystem::NpcVisionSystem(Platform::Di::ByHand, const NpcVisionSystemNeeds& needs, Games::EntityGrid::EWalk walk)
    : Keeps(needs), _seers(needs._game.GetGroup(GameMatcher::Vision())),
      _seeable(needs._game, GameMatcher::Visibility(), walk), _sight(needs._physics, needs._layers) {}

void NpcVisionSystem::Execute() {
    // A new stamp forgets last run's nearest nodes; on wrapping, the stamps start over.
    if (++_run == 0) {
        std::fill(_nodeRun.begin(), _nodeRun.end(), 0u);
        _run = 1;
    }
    const float timestamp = static_cast<float>(_time.RealtimeSinceStartup());
    Platform::Nav::NavigationService* service = _active.Service();
    // A seer's run replaces only its own sightings, which leaves the group as it is.
    for (auto [seer, vision] : _seers.Each<Games::VisionComponent>(GameComponentsLookup::Vision))
        See(*seer, vision, timestamp, service);
}

bool NpcVisionSystem::IsReachable(Platform::Nav::NavigationService& service, const Platform::Nav::NodeHandle& from,
                                  const GameEntity& other) {
    const std::uint32_t slot = other.entitySlot();
    if (slot >= _nodeRun.size()) {
        _nodeRun.resize(static_cast<std::size_t>(slot) + 1, 0u);
        _nodes.resize(_nodeRun.size());
    }
    if (_nodeRun[slot] != _run) {
        _nodes[slot] = NearestNode(service, other.position().Vector);
        _nodeRun[slot] = _run;
    }
    return service.IsPathPossible(from, _nodes[slot]);
}

// Nearest first; creatures at one distance keep group order. Not-a-number distances (a creature
// off the map) leave no strict order for std::sort, so then the candidates are put in group order
// and take the insertion sort, which leaves them where they stand.
void NpcVisionSystem::SortByDistance(bool measured) {
    if (measured) {
        std::sort(_candidates.begin(), _candidates.end(), [](const Candidate& a, const Candidate& b) {
            if (a.distanceSqr != b.distanceSqr) return a.distanceSqr < b.distanceSqr;
            return a.rank < b.rank;
        });
        return;
    }
    std::sort(_candidates.begin(), _candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
    for (std::size_t i = 1; i < _candidates.size(); ++i) {
        const Candidate candidate = _candidates[i];
        std::size_t j = i;
        for (; j > 0 && candidate.distanceSqr < _candidates[j - 1].distanceSqr; --j)
            _candidates[j] = _candidates[j - 1];
        _candidates[j] = candidate;
    }
}

void NpcVisionSystem::See(GameEntity& seer, const Games::VisionComponent& vision, float timestamp,
                          Platform::Nav::NavigationService* service) {
    if (!seer.hasVisionList() || !seer.hasPosition() || !seer.hasRotation()) return;
    const Platform::Vector3 origin = seer.position().Vector;
    const float rangeSqr = vision.Distance * vision.Distance;
    // Only the kinds the seer may see, all with a place: a crowd of its own side is not looked at.
    _seeable.Within(origin, vision.Distance, _near,
                    [&seer](const Games::EntityGrid::Kind& kind) { return IsSeeableBy(seer, kind); });
    // The cheap tests first: identity, death and range.
    bool measured = true;
    for (std::size_t i = 0; i < _near.size(); ++i) {
        const GameEntity* other = _near[i].entity;
        if (other == &seer || other->isDead()) continue;
        const float distanceSqr = (other->position().Vector - origin).SqrMagnitude();
        if (distanceSqr > rangeSqr) continue;
        measured = measured && !std::isnan(distanceSqr);
        _candidates.push_back({distanceSqr, static_cast<std::uint32_t>(i), _near[i].rank});
    }
    // Then the cone and the floor, before the sort when every distance is a number, so only those
    // in view are sorted; the order they keep is the same.
    const Structures::HorizontalVisionCone cone(origin, seer.rotation().Angle, vision.Angle);
    const auto outOfView = [&](const Candidate& candidate) {
        const Platform::Vector3& at = _near[candidate.index].entity->position().Vector;
        if (candidate.distanceSqr >= NearAgentVisionRadiusSqr && !cone.IsInCone(at)) return true;
        return std::abs(origin.y - at.y) >= SameFloorHeight;
    };
    if (measured) std::erase_if(_candidates, outOfView);
    SortByDistance(measured);
    for (const Candidate& candidate : _candidates) {
        if (!measured && outOfView(candidate)) continue;
        if (!GameContextExtensions::IsVisible(_sight, seer, *_near[candidate.index].entity)) continue;
        _seen.push_back(candidate);
    }

    std::vector<LastKnown>& list = seer.visionList().List;
    const bool hadEntries = !list.empty();
    list.clear();
    Platform::Nav::NodeHandle from;
    if (service != nullptr && !_seen.empty()) from = NearestNode(*service, origin);
    for (const Candidate& seen : _seen) {
        const GameEntity& other = *_near[seen.index].entity;
        const Platform::Vector3& position = other.position().Vector;
        const bool reachable = service != nullptr && IsReachable(*service, from, other);
        const float factor = reachable ? 1.0f : UnreachableFactor;
        const float amount = seen.distanceSqr < CloseDistanceSqr ? CloseSignificance : other.visibility().Amount;
        list.emplace_back(other.id().Value, factor * amount, timestamp, position);
    }
    // The same list object is announced, so readers holding it see this frame's sightings.
    if (hadEntries || !list.empty()) seer.ReplaceComponent(GameComponentsLookup::VisionList, &seer.visionList());
    _candidates.clear();
    _seen.clear();
    _near.clear();
}

} // namespace Ecs::Npc
