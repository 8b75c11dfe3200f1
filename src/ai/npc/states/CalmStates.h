#pragma once

// The calm states: standing, walking a waypoint circuit, searching, inspecting a noise and
// standing alert, until the blueprint's conditions say otherwise.

#include "ai/fsm/keys/IFsmState.h"
#include "ai/npc/states/NpcStateSettings.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <optional>
#include <set>
#include <string>

namespace Platform {
class IRandom;
}
namespace Platform::Engine {
class ITime;
}

namespace Ecs::Fsm {

// Standing: the creature does nothing of its own; its senses and the blueprint's arrows go on.
class IdleState final : public IFsmState {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    EFsmState StateId() const override { return EFsmState::Idle; }
    void Enter(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Update(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Exit(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
};

// What PatrolState keeps.
struct PatrolStateNeeds {
    Platform::Engine::ITime& _time;
};

// Walking the creature's waypoint circuit, pausing where a waypoint asks, giving up on a waypoint
// it can't get closer to.
class PatrolState final : public IFsmState, private Platform::Di::Keeps<PatrolStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    // Seconds of game time standing still before the waypoint is given up.
    static constexpr float MaximumStuckDuration = 2.25f;
    // A squared distance: moving less than this between tests counts as standing still.
    static constexpr float MinimalDistance = 0.0049f;
    // Waypoint pauses shorter than this are no pause.
    static constexpr float ShortestPause = 0.02f;

    using Keeps::Keeps;

    EFsmState StateId() const override { return EFsmState::Patrol; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Exit(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;

private:
    bool IsPausing(GameEntity& agent, float now) const;
    void TestStuck(GameEntity& agent) const;
};

// What SearchState keeps.
struct SearchStateNeeds {
    GameContext& _game;
    StructureContext& _structures;
    Platform::IRandom& _random;
    Platform::Engine::ITime& _time;
};

// Roaming the search points, now and then the player's surroundings: a new point every Pause
// seconds, arrived or not.
class SearchState final : public IFsmState, private Platform::Di::Keeps<SearchStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    // The nearest a point around the player lies.
    static constexpr float PlayerMinimalDistance = 0.25f;

    using Keeps::Keeps;

    EFsmState StateId() const override { return EFsmState::Search; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Exit(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;

private:
    void NextPoint(const FsmStateEntity& state, const SearchStateSettings& settings, GameEntity& agent);
    std::optional<Platform::Vector3> SearchPoint(const FsmStateEntity& state, const SearchStateSettings& settings);
    std::optional<Platform::Vector3> NearPlayer(const FsmStateEntity& state, const SearchStateSettings& settings);
    // Authoring faults are told once per state and name, not on every re-plan.
    void ReportOnce(const FsmStateEntity& state, const std::string& name, const std::string& why);

    std::set<std::string> _reported;
};

// What InspectNoiseSourceState keeps.
struct InspectNoiseSourceStateNeeds {
    GameContext& _game;
    CommandContext& _commands;
    Platform::IRandom& _random;
};

// Walking over to the loudest heard noise, and marking it inspected once there or once a target
// shows up.
class InspectNoiseSourceState final : public IFsmState, private Platform::Di::Keeps<InspectNoiseSourceStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    using Keeps::Keeps;

    EFsmState StateId() const override { return EFsmState::InspectNoiseSource; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Exit(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;

private:
    GameEntity* LoudestNoise(const GameEntity& agent) const;
    void MarkInspected(GameEntity& agent) const;
};

// Standing alert: still, with no target and no grudge, so a later pursuit chooses afresh.
class VigilantState final : public IFsmState {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    EFsmState StateId() const override { return EFsmState::Vigilant; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Exit(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
};

// A point on the unit sphere and one inside the unit circle, drawn from the injected source.
Platform::Vector3 RandomOnUnitSphere(Platform::IRandom& random);
Platform::Vector2 RandomInsideUnitCircle(Platform::IRandom& random);

} // namespace Ecs::Fsm
