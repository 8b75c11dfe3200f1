#include "ai/npc/sensors/NpcHearingSystem.h"

#include "ai/navigation/NavGraphPathExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/engine/Time.h"
#include "platform/nav/ActiveNavigation.h"

#include <algorithm>
#include <cmath>

namespace Ecs::Npc {

using Games::LastKnown;
using Umpire::ETeam;

namespace {

bool Contains(const std::vector<ETeam>& teams, ETeam team) {
    return std::find(teams.begin(), teams.end(), team) != teams.end();
}

// In range when the squared distance is within the sum of the squared hearing distance and the
// squared loudness radius.
bool InRange(float squaredDistance, float squaredRadius, float squaredHearing) {
    return squaredDistance <= squaredHearing + squaredRadius;
}

float LoudnessRadius(const GameEntity& entity) { return entity.loudness().Radius; }

} // namespace

HearingGameCommand::HearingGameCommand(const HearingGameCommandNeeds& needs)
    : HearingGameCommand(Platform::Di::byHand, needs, Games::EntityGrid::EWalk::Cells) {}

HearingGameCommand::HearingGameCommand(Platform::Di::ByHand, const HearingGameCommandNeeds& needs,
                                       Games::EntityGrid::EWalk walk)
    : Keeps(needs), _loud(needs._game, GameMatcher::Loudness(), walk, &LoudnessRadius),
      _loudGroup(needs._game.GetGroup(GameMatcher::Loudness())) {}

void HearingGameCommand::Apply(GameEntity& agent) {
    const float now = static_cast<float>(_time.RealtimeSinceStartup());
    // Room for everything loud, made as creatures and noises join, so a listener closing in on a
    // crowd grows nothing.
    const auto loud = static_cast<std::size_t>(_loudGroup.count());
    if (_inRadius.capacity() < loud) {
        _near.reserve(loud);
        _inRadius.reserve(loud);
    }
    FindAllLoudInRadius(agent);
    Games::HearingListComponent& hearing = agent.hearingList();
    hearing.List.clear();
    // Grown once to the bound rather than step by step as more come within earshot.
    if (hearing.List.capacity() < _inRadius.size()) hearing.List.reserve(_inRadius.capacity());
    for (const InRadius& heard : _inRadius) {
        GameEntity& entity = *heard.entity;
        hearing.List.emplace_back(entity.id().Value, entity.loudness().Amount, now, entity.position().Vector);
    }
    // Announced only when something is heard: a list that just emptied fires nothing.
    if (!hearing.List.empty()) agent.ReplaceComponent(GameComponentsLookup::HearingList, &hearing);
    _inRadius.clear();
}

void HearingGameCommand::FindAllLoudInRadius(GameEntity& agent) {
    const Platform::Vector3 position = agent.position().Vector;
    const float distance = agent.hearing().Distance;
    const float squaredHearing = distance * distance;
    // No loud entity is heard beyond the hearing distance widened by the largest loudness radius.
    const float reach = _loud.MaxReach();
    // Noise sources and the kinds the listener is hostile to: a crowd of its own side is not listened to.
    _loud.Within(
        position, std::sqrt(squaredHearing + reach * reach), _near,
        [this, &agent](const Games::EntityGrid::Kind& kind) { return kind.noiseSource || IsHostileTeam(agent, kind); });
    for (const Games::EntityGrid::Hit& hit : _near) {
        GameEntity& candidate = *hit.entity;
        const float squaredDistance = (candidate.position().Vector - position).SqrMagnitude();
        const float radius = candidate.loudness().Radius;
        const float squaredRadius = radius * radius;
        if (TryAddNpcToList(agent, candidate, squaredDistance, squaredRadius, squaredHearing) ||
            TryAddNoiseSourceToList(agent, candidate, squaredDistance, squaredRadius, squaredHearing))
            _inRadius.push_back({squaredDistance, hit.rank, &candidate});
    }
    if (_inRadius.size() > 1) {
        std::sort(_inRadius.begin(), _inRadius.end(), [](const InRadius& a, const InRadius& b) {
            if (a.squaredDistance != b.squaredDistance) return a.squaredDistance < b.squaredDistance;
            return a.rank < b.rank;
        });
    }
    _near.clear();
}

bool HearingGameCommand::TryAddNpcToList(const GameEntity& agent, GameEntity& candidate, float squaredDistance,
                                         float squaredRadius, float squaredHearing) const {
    if (&candidate == &agent) return false;
    if (!InRange(squaredDistance, squaredRadius, squaredHearing)) return false;
    if (std::abs(agent.position().Vector.y - candidate.position().Vector.y) > FloorHeight) return false;
    if (!IsHostileTeam(agent, Games::EntityGrid::Kind::Of(candidate))) return false;
    return IsAlive(candidate);
}

bool HearingGameCommand::TryAddNoiseSourceToList(const GameEntity& agent, GameEntity& candidate, float squaredDistance,
                                                 float squaredRadius, float squaredHearing) const {
    if (!candidate.hasNoiseSource()) return false;
    if (!InRange(squaredDistance, squaredRadius, squaredHearing)) return false;
    const ::InstanceId id = candidate.id().Value;
    if (agent.hasInspectedNoiseSources()) {
        const std::vector<::InstanceId>& inspected = agent.inspectedNoiseSources().List;
        if (std::find(inspected.begin(), inspected.end(), id) != inspected.end()) return false;
    }
    // A listener that reacts only to hostile noises does not hear one whose maker had no team.
    if (agent.isReactOnlyToHostileNoises()) {
        if (!candidate.hasNoiseSourceCreatorTeam() || !agent.hasHostileTeams()) return false;
        if (!Contains(agent.hostileTeams().List, candidate.noiseSourceCreatorTeam().Value)) return false;
    }
    // Last: the path query is the dear one.
    return _navigation.AreDestinationReachable(_active.Service(), agent.position().Vector, candidate.position().Vector);
}

bool HearingGameCommand::IsHostileTeam(const GameEntity& agent, const Games::EntityGrid::Kind& candidate) const {
    if (!candidate.hasTeam || !agent.hasHostileTeams()) return false;
    const ETeam team = candidate.team;
    if (team == ETeam::Unselectable) return false;
    return Contains(agent.hostileTeams().List, team);
}

bool HearingGameCommand::IsAlive(const GameEntity& candidate) const {
    const UmpireEntity* sheet = GetEntityWithId(_umpire, candidate.id().Value);
    return sheet == nullptr || !sheet->isDead();
}

NpcHearingSystem::NpcHearingSystem(const NpcHearingSystemNeeds& needs)
    : Keeps(needs), _listeners(needs._game.GetGroup(GameMatcher::Hearing())) {}

void NpcHearingSystem::Execute() {
    // The framework's walk is safe while the commands change the listeners: leavers are skipped,
    // joiners wait for the next run.
    for (auto [agent, hearing] : _listeners.Each<Games::HearingComponent>(GameComponentsLookup::Hearing))
        _strategy.Execute(*agent);
}

} // namespace Ecs::Npc
