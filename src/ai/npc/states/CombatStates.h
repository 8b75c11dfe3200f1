#pragma once

#include "ai/fsm/keys/IFsmState.h"
#include "ai/npc/states/NpcStateSettings.h"
#include "ecs/Combat/CombatFwd.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"

#include <cstdint>

namespace Platform {
class IRandom;
}
namespace Platform::Engine {
class ITime;
}
namespace Ecs::Npc {
class NpcBuilder;
class NpcDatabase;
} // namespace Ecs::Npc
namespace Ecs::Handlers {
class AttackWithMagazineListener;
class CommandBatchState;
} // namespace Ecs::Handlers
namespace Ecs::Npc::Ai::BehaviourTrees {
class BehaviourTreeDependencies;
class TreeTable;
} // namespace Ecs::Npc::Ai::BehaviourTrees

namespace Ecs::Fsm {

// What PursueTargetState keeps.
struct PursueTargetStateNeeds {
    GameContext& _game;
    CommandContext& _commands;
    UmpireContext& _umpire;
    Platform::IRandom& _random;
    Platform::Engine::ITime& _time;
};

// The chase of a hostile creature: it picks its target, walks towards it (or where it will be)
// on entry, on arrival and every Pause seconds, and stops short of it once within weapon reach.
class PursueTargetState final : public IFsmState, private Platform::Di::Keeps<PursueTargetStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    // The named pause of the re-plan, shared with the followers' pursuit.
    static constexpr std::int32_t PauseId = 100;
    // Health this close to zero counts as none.
    static constexpr float NoHealth = 0.01f;
    // Squared ground speed from which a target is led rather than met.
    static constexpr float MovingSquared = 0.5f;
    // How far ahead a moving target is led, in seconds, and how far short of a still one the walk
    // stops, in metres.
    static constexpr float Lead = 0.8f;

    using Keeps::Keeps;

    EFsmState StateId() const override { return EFsmState::Pursue; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Exit(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;

    // The creature to pursue: a forced target, the kept one, or the heaviest perceived, turned on
    // the player when it is the player's follower near the player or down.
    GameEntity* FindTarget(GameEntity& agent);
    Platform::Vector3 GetDestination(const PursueStateSettings& settings, const GameEntity& agent,
                                     const GameEntity& target);
    static bool IsInRange(const GameEntity& agent, const GameEntity& other);

private:
    void Pursue(const PursueStateSettings& settings, GameEntity& agent);
    bool HasNoHealth(const GameEntity& creature) const;
};

// What AttackState keeps.
struct AttackStateNeeds {
    GameContext& _game;
    CommandContext& _commands;
    Handlers::CommandBatchState& _batches;
    Handlers::AttackWithMagazineListener& _listener;
};

// One strike at the kept target through an attack command; the command's end says "Success".
class AttackState final : public IFsmState, private Platform::Di::Keeps<AttackStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    static constexpr const char* Success = "Success";

    using Keeps::Keeps;

    EFsmState StateId() const override { return EFsmState::Attack; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Exit(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
};

// A holding state after a strike, left by the blueprint's transitions.
class AfterAttackState final : public IFsmState {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    EFsmState StateId() const override { return EFsmState::AfterAttack; }
    void Enter(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Update(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Exit(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
};

// What UseAbilityState keeps.
struct UseAbilityStateNeeds {
    const Npc::NpcDatabase& _database;
    CombatContext& _combat;
    const Npc::Ai::BehaviourTrees::TreeTable& _trees;
    const Npc::Ai::BehaviourTrees::BehaviourTreeDependencies& _dependencies;
};

// An ability run as a behaviour tree. Each creature's state entity keeps its own copy of the
// settings' tree, made on the first entry and reused on every later one; the tree is stepped with
// the brain and its end says "Ability.Success" or "Ability.Failure".
class UseAbilityState final : public IFsmState, private Platform::Di::Keeps<UseAbilityStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    // The trigger is this followed by the name of the tree's last status.
    static constexpr const char* TriggerPrefix = "Ability.";
    static constexpr const char* OwnerKey = "Owner";

    using Keeps::Keeps;

    EFsmState StateId() const override { return EFsmState::UseAbility; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Exit(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
};

// What SpawnMinionsState keeps.
struct SpawnMinionsStateNeeds {
    GameContext& _game;
    Npc::NpcBuilder& _builder;
    Platform::IRandom& _random;
};

// Calls up the settings' minions around the agent, angry at the player, and keeps their ids.
class SpawnMinionsState final : public IFsmState, private Platform::Di::Keeps<SpawnMinionsStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    // The spawn ring without a SpawnRadius: its width and the room left around the spawner.
    static constexpr float DefaultRadius = 2.0f;
    static constexpr float DefaultIgnoreRadius = 1.0f;

    using Keeps::Keeps;

    EFsmState StateId() const override { return EFsmState::SpawnMinions; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Exit(FsmEntity&, FsmStateEntity&, GameEntity&) override {}

    // A point between the inner radius and the inner radius plus the radius from the agent.
    Platform::Vector3 CalculatePosition(const GameEntity& agent);
};

} // namespace Ecs::Fsm
