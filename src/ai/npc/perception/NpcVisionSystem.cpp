#include "ai/npc/perception/NpcVisionSystem.h"

#include "ai/navigation/NavGraphPathExtensions.h"
#include "ai/npc/perception/HorizontalVisionCone.h"
#include "creatures/GameContextExtensions.h"
#include "platform/engine/Time.h"
#include "platform/nav/ActiveNavigation.h"

#include <cmath>
#include <cstddef>

namespace Ecs::Npc {

using Games::GameContextExtensions;
using Games::LastKnown;

namespace {

bool IsSeeableBy(const GameEntity& seer, const GameEntity& other) {
    if (!other.hasTeam() || other.team().Value == Umpire::ETeam::Unselectable) return false;
    // Enmity is read from both sides; a side without a list has none.
    const bool seerHostile = seer.hasHostileTeams() && seer.hostileTeams().IsHostileTo(other.team().Value);
    const bool otherHostile =
        seer.hasTeam() && other.hasHostileTeams() && other.hostileTeams().IsHostileTo(seer.team().Value);
    return seerHostile || otherHostile;
}

} // namespace

NpcVisionSystem::NpcVisionSystem(GameContext& game, Platform::Engine::ITime& time,
                                 Extensions::NavGraphPathExtensions& navigation,
                                 Platform::Nav::ActiveNavigation& active, Platform::Physics::IPhysics& physics,
                                 const Platform::Physics::LayerTable& layers)
    : _seers(game.GetGroup(GameMatcher::Vision())), _seeable(game.GetGroup(GameMatcher::Visibility())), _time(time),
      _navigation(navigation), _active(active), _sight(physics, layers) {}

void NpcVisionSystem::Execute() {
    for (GameEntity* entity : _seers) _seersBuffer.push_back(entity);
    for (GameEntity* entity : _seeable) _seeableBuffer.push_back(entity);
    const float timestamp = static_cast<float>(_time.RealtimeSinceStartup());
    for (GameEntity* seer : _seersBuffer) See(*seer, timestamp);
    _seersBuffer.clear();
    _seeableBuffer.clear();
}

void NpcVisionSystem::See(GameEntity& seer, float timestamp) {
    if (!seer.hasVisionList() || !seer.hasPosition() || !seer.hasRotation()) return;
    const Games::VisionComponent& vision = seer.vision();
    const Platform::Vector3 origin = seer.position().Vector;
    const float rangeSqr = vision.Distance * vision.Distance;
    for (GameEntity* other : _seeableBuffer) {
        if (other == &seer || other->isDead() || !other->hasPosition() || !IsSeeableBy(seer, *other)) continue;
        const float distanceSqr = (other->position().Vector - origin).SqrMagnitude();
        if (distanceSqr > rangeSqr) continue;
        _candidates.emplace_back(distanceSqr, other);
    }
    // Nearest first. An insertion sort: stable, so creatures at one distance keep group order, and
    // unlike std::stable_sort it takes no buffer; the lists are short.
    for (std::size_t i = 1; i < _candidates.size(); ++i) {
        const auto candidate = _candidates[i];
        std::size_t j = i;
        for (; j > 0 && candidate.first < _candidates[j - 1].first; --j) _candidates[j] = _candidates[j - 1];
        _candidates[j] = candidate;
    }
    if (!_candidates.empty()) {
        const Structures::HorizontalVisionCone cone(origin, seer.rotation().Angle, vision.Angle);
        for (const auto& candidate : _candidates) {
            const GameEntity& other = *candidate.second;
            if (candidate.first >= NearAgentVisionRadiusSqr && !cone.IsInCone(other.position().Vector)) continue;
            if (std::abs(origin.y - other.position().Vector.y) >= SameFloorHeight) continue;
            if (!GameContextExtensions::IsVisible(_sight, seer, other)) continue;
            _seen.push_back(candidate);
        }
    }

    std::vector<LastKnown>& list = seer.visionList().List;
    const bool hadEntries = !list.empty();
    list.clear();
    for (const auto& [distanceSqr, other] : _seen) {
        const Platform::Vector3& position = other->position().Vector;
        const float factor =
            _navigation.AreDestinationReachable(_active.Service(), origin, position) ? 1.0f : UnreachableFactor;
        const float amount = distanceSqr < CloseDistanceSqr ? CloseSignificance : other->visibility().Amount;
        list.emplace_back(other->id().Value, factor * amount, timestamp, position);
    }
    // The same list object is announced, so readers holding it see this frame's sightings.
    if (hadEntries || !list.empty()) seer.ReplaceComponent(GameComponentsLookup::VisionList, &seer.visionList());
    _candidates.clear();
    _seen.clear();
}

} // namespace Ecs::Npc
