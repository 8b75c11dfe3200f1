/*
 * Moves creatures that are not fighting: a state acts on the agent passed in and keeps its
 * progress as components on that agent, not in members. Patrol and search share the WaypointPause
 * component, the first to wait at a point, the second to time its next pick. Patrol advances on
 * arrival, search by the clock, and noise inspection by a Goto command whose end it polls for. The
 * vigilant state stops the agent and clears the targets that PursueTargetState would otherwise
 * take up again.
 */
#include "ai/npc/states/CalmStates.h"

#include "ai/npc/states/NpcStateHelpers.h"
#include "commands/CommandContextExtensions.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/math/Mathf.h"
#include "services/logging/D.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Ecs::Fsm {

using Games::GameContextExtensions;
using Platform::Vector2;
using Platform::Vector3;

Vector3 RandomOnUnitSphere(Platform::IRandom& random) {
    // Equal slices of a sphere's height hold equal area, so an even z and an even angle spread the
    // points evenly. With z = 0.6 the ring radius is sqrt(1 - 0.36) = 0.8.
    const float z = random.Range(-1.0f, 1.0f);
    const float angle = random.Range(0.0f, Platform::Mathf::TwoPi);
    // The clamp keeps rounding near z = 1 or -1 from handing sqrt a negative number, which would
    // give NaN.
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

Vector2 RandomInsideUnitCircle(Platform::IRandom& random) {
    const float angle = random.Range(0.0f, Platform::Mathf::TwoPi);
    // The square root evens out the density: a draw of 0.25 gives radius 0.5, and the circle of
    // half the radius holds a quarter of the area. The plain draw would crowd points at the
    // centre.
    const float radius = std::sqrt(random.Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

namespace {

bool HasRoute(const GameEntity& agent) { return agent.hasWaypoint() && !agent.waypoint().List.empty(); }

} // namespace

// Patrol ------------------------------------------------------------------------------------------

void PatrolState::Enter(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    // The blueprints guard the patrol with a waypoint condition; without one it stands.
    if (!HasRoute(agent)) {
        D::Warning("[PatrolState]", GameContextExtensions::GetAgentId(&agent), "has no waypoints to patrol");
        return;
    }
    GameContextExtensions::NextWaypoint(agent);
}

void PatrolState::Update(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    // The route may be missing or empty here, and IsPausing reads the waypoint component without a
    // test of its own.
    if (!HasRoute(agent)) return;
    const float now = NpcStateHelpers::Now(_time);
    // IsPausing can start or end a pause, so it must stay last in the condition: it runs only once
    // the walk has ended.
    if ((agent.isDestinationReached() || agent.isMovementInterrupted()) && !IsPausing(agent, now)) {
        GameContextExtensions::NextWaypoint(agent);
        return;
    }
    // Standing still counts against a creature only while it has a path to follow.
    if (agent.hasPath()) TestStuck(agent);
}

// Dropping the previous position makes the next patrol begin its stuck test from zero.
void PatrolState::Exit(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    if (agent.hasPatrol()) agent.RemovePatrol();
    if (agent.hasPreviousPosition()) agent.RemovePreviousPosition();
}

// Starts the pause on the first call after arrival and ends it on a later one. For a PauseTime of
// 3 reached at 10, the deadline is 13; calls before 13 answer true, and the first at or after 13
// removes it and answers false.
bool PatrolState::IsPausing(GameEntity& agent, float now) const {
    if (agent.hasWaypointPause()) {
        if (now < agent.waypointPause().Timestamp) return true;
        agent.RemoveWaypointPause();
        // Must return here: falling through would read the same waypoint's PauseTime and start its
        // pause again.
        return false;
    }
    if (!agent.hasPatrol()) return false;
    const auto& route = agent.waypoint().List;
    const auto point = agent.patrol().Point;
    // A point a shorter route no longer has asks no pause.
    if (point < 0 || static_cast<std::size_t>(point) >= route.size()) return false;
    const float pause = route[static_cast<std::size_t>(point)].PauseTime;
    if (pause < ShortestPause) return false;
    agent.AddWaypointPause(now + pause);
    return true;
}

// Measures how long the agent stays near one anchor position. With steps of 0.5 s the first pass
// stores 0, the next five raise it to 2.5, and the one after that, finding at least 2.25, moves on
// to the next waypoint.
void PatrolState::TestStuck(GameEntity& agent) const {
    const Vector3 position = agent.position().Vector;
    if (!agent.hasPreviousPosition()) {
        agent.ReplacePreviousPosition(position, 0.0f);
        return;
    }
    const auto& previous = agent.previousPosition();
    // Both sides are squared, so the limit is 0.07 units. The anchor stays put while the limit is
    // not passed, so slow steps add up: at 0.03 a pass, the third pass is 0.09 away and resets the
    // clock.
    if ((position - previous.Position).SqrMagnitude() > MinimalDistance) {
        agent.ReplacePreviousPosition(position, 0.0f);
    } else if (previous.StayDuration >= MaximumStuckDuration) {
        GameContextExtensions::NextWaypoint(agent);
    } else {
        // Game time: a paused game is not a stuck creature.
        agent.ReplacePreviousPosition(previous.Position, previous.StayDuration + _time.DeltaTime());
    }
}

// Search ------------------------------------------------------------------------------------------

void SearchState::Enter(FsmEntity&, FsmStateEntity& state, GameEntity& agent) {
    NextPoint(state, SettingsOf<SearchStateSettings>(state, "SearchState"), agent);
}

void SearchState::Update(FsmEntity&, FsmStateEntity& state, GameEntity& agent) {
    const SearchStateSettings& settings = SettingsOf<SearchStateSettings>(state, "SearchState");
    const float now = NpcStateHelpers::Now(_time);
    // NextPoint leaves a pause behind, so it is missing here only if something else took it off. A
    // full pause is then waited out before the next pick.
    if (!agent.hasWaypointPause()) {
        agent.AddWaypointPause(now + settings.Pause);
        return;
    }
    if (now < agent.waypointPause().Timestamp) return;
    agent.RemoveWaypointPause();
    NextPoint(state, settings, agent);
}

// PatrolState reads the same component, so a leftover deadline would hold a following patrol at
// its first waypoint.
void SearchState::Exit(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    if (agent.hasWaypointPause()) agent.RemoveWaypointPause();
}

void SearchState::NextPoint(const FsmStateEntity& state, const SearchStateSettings& settings, GameEntity& agent) {
    // Both flags tell of the walk before; they are cleared even when no new point is found.
    agent.isMovementInterrupted(false);
    agent.isDestinationReached(false);
    // The strict comparison means a PlayerChance of 0 never picks the player's surroundings, while
    // 0.25 picks them about one time in four.
    const std::optional<Vector3> point =
        _random.Value() < settings.PlayerChance ? NearPlayer(state, settings) : SearchPoint(state, settings);
    // Without a point the searcher keeps where it was going.
    if (point) agent.ReplaceDestination(*point);
    // Set also when no point was found, so a failed pick is tried again after Pause seconds and
    // not on the next update.
    agent.ReplaceWaypointPause(NpcStateHelpers::Now(_time) + settings.Pause);
}

std::optional<Vector3> SearchState::SearchPoint(const FsmStateEntity& state, const SearchStateSettings& settings) {
    if (settings.WaypointStructures.empty()) {
        ReportOnce(state, "", "has no search structures");
        return std::nullopt;
    }
    // The structure is drawn first and its waypoint second, so a structure with ten points is not
    // favoured over one with two. A name that leads nowhere is not redrawn; this pick simply
    // yields nothing.
    const std::string& name = _random.Pick<std::string>(settings.WaypointStructures);
    const StructureEntity* structure = GetEntityWithName(_structures, name);
    if (structure == nullptr) {
        ReportOnce(state, name, "finds no structure named \"" + name + "\"");
        return std::nullopt;
    }
    if (!structure->hasWaypoint() || structure->waypoint().List.empty()) {
        ReportOnce(state, name, "finds no waypoints on the structure \"" + name + "\"");
        return std::nullopt;
    }
    const auto& points = structure->waypoint().List;
    return _random.Pick<Npc::Behaviours::WaypointPointEntry>(points).Position;
}

std::optional<Vector3> SearchState::NearPlayer(const FsmStateEntity& state, const SearchStateSettings& settings) {
    const GameEntity* player = _game.playerEntity();
    // Without a player the pick falls back to the search structures, so the player's share of the
    // chance is not lost.
    if (player == nullptr) return SearchPoint(state, settings);
    Vector3 direction = RandomOnUnitSphere(_random);
    // Flattening keeps the point at the player's height. The direction is then at most 1 long, so
    // the point lies no farther than PlayerRange + 1 from the player.
    direction.y = 0.0f;
    const float distance = _random.Range(PlayerMinimalDistance, settings.PlayerRange + 1.0f);
    return player->position().Vector + direction * distance;
}

void SearchState::ReportOnce(const FsmStateEntity& state, const std::string& name, const std::string& why) {
    // The name is part of the key, so two missing structures in one state are both told. An empty
    // name stands for the state's empty list.
    const std::string key = state.id().Value.ToString() + "/" + name;
    // insert answers false in second when the key is already there; keys are not removed again, so
    // a repeat stays silent while this object lives.
    if (!_reported.insert(key).second) return;
    D::Warning("[SearchState]", "State " + state.id().Value.ToString(), why);
}

// Noise inspection --------------------------------------------------------------------------------

void InspectNoiseSourceState::Enter(FsmEntity&, FsmStateEntity& state, GameEntity& agent) {
    const auto& settings = SettingsOf<InspectNoiseSourceStateSettings>(state, "InspectNoiseSourceState");
    // Set before the noise is looked up, so the flag is on even when there is nothing to walk to;
    // Exit clears it in both cases.
    agent.isVigilant(true);
    const GameEntity* noise = LoudestNoise(agent);
    // The blueprints guard the inspection with a heard-noise condition; without one it stands.
    if (noise == nullptr) {
        D::Warning("[InspectNoiseSourceState]", GameContextExtensions::GetAgentId(&agent), "hears no noise to inspect");
        return;
    }
    const Vector2 offset = RandomInsideUnitCircle(_random);
    const float spread = settings.RandomDestinationOffset;
    CommandEntity& walk =
        Handlers::CommandContextExtensions::CreateCommand(_commands, agent.id().Value, ::Plan::EActionType::Goto);
    // Spreads arrivals over a disc on the ground around the noise: with a spread of 2, an offset
    // of (0.5, -0.5) moves the point by (1, 0, -1).
    walk.AddPosition(noise->position().Vector + Vector3{offset.x * spread, 0.0f, offset.y * spread});
}

void InspectNoiseSourceState::Update(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    // Tested before the commands, so a target ends the inspection even halfway through the walk.
    if (NpcStateHelpers::HeaviestTarget(_game, agent) != nullptr) {
        GameContextExtensions::StopMovement(agent, false);
        MarkInspected(agent);
        return;
    }
    // The walk from Enter is over when the agent has no command left, whichever way it ended.
    if (Handlers::CommandContextExtensions::HasAnyCommand(_commands, agent.id().Value)) return;
    MarkInspected(agent);
}

void InspectNoiseSourceState::Exit(FsmEntity&, FsmStateEntity& state, GameEntity& agent) {
    const auto& settings = SettingsOf<InspectNoiseSourceStateSettings>(state, "InspectNoiseSourceState");
    agent.isVigilant(false);
    GameContextExtensions::RemovePause(agent, settings.PauseId);
}

GameEntity* InspectNoiseSourceState::LoudestNoise(const GameEntity& agent) const {
    if (!agent.hasHearingList()) return nullptr;
    return GameContextExtensions::FindNoiseSourceWithMostWeight(_game, agent);
}

// Looks the noise up anew instead of remembering the one from Enter, so the mark goes to the
// loudest one at this moment; if none is left, nothing is marked.
void InspectNoiseSourceState::MarkInspected(GameEntity& agent) const {
    const GameEntity* noise = LoudestNoise(agent);
    if (noise == nullptr) return;
    std::vector<::InstanceId> inspected;
    if (agent.hasInspectedNoiseSources()) inspected = agent.inspectedNoiseSources().List;
    // Appended every time, also when listed: the blueprint leaves the state on its next pass.
    inspected.push_back(noise->id().Value);
    agent.ReplaceInspectedNoiseSources(std::move(inspected));
}

// Alert -------------------------------------------------------------------------------------------

void VigilantState::Enter(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    GameContextExtensions::StopMovement(agent, false);
    agent.isVigilant(true);
    agent.isHostile(false);
    agent.isScared(false);
    // FindTarget in PursueTargetState tries the grudge first and the kept target second; with both
    // gone it goes by weight.
    if (agent.hasAngry()) agent.RemoveAngry();
    if (agent.hasVigilantTarget()) agent.RemoveVigilantTarget();
}

// Ends the alert flag and its pause only; the hostile and scared flags stay as Enter left them.
void VigilantState::Exit(FsmEntity&, FsmStateEntity& state, GameEntity& agent) {
    const auto& settings = SettingsOf<VigilantStateSettings>(state, "VigilantState");
    GameContextExtensions::RemovePause(agent, settings.VigilantPauseId);
    agent.isVigilant(false);
}

} // namespace Ecs::Fsm
