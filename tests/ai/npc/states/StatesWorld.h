#pragma once

// Hand-wired: tests call the state objects directly, over a fake navigation service.

// A headless gameplay scene for the creature states: every context, a walkable floor (x 0..12,
// z 0..4) with three islands joined to nothing, a clock and a random source set by hand, a small
// NPC table, the shipped animation tables, the attack listener, the NPC builder, the ability trees
// of the fixture folder "trees" beside this file, and every state object built as the scene binds it. Brains and their
// state entities are made by hand here; the blueprint test builds them from JSON.
//
// The scene is wired once in the NPC states' fixture library; this header names only what tests
// reach, so a test includes the scene and the states it checks, not every system the scene binds.

#include "ai/fsm/keys/FsmBlueprint.h"
#include "ai/npc/keys/LastKnown.h"
#include "ai/npc/keys/NpcId.h"
#include "combat/keys/Umpire/ETeam.h"
#include "creatures/views/animation/AnimationsDatabase.h"
#include "ecs/Combat/CombatFwd.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/Fsm/FsmFwd.h"
#include "ecs/FsmState/FsmStateFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "ecs/WorldCanvas/WorldCanvasFwd.h"
#include "platform/engine/AssetReference.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "startup/pools/IPrefabProvider.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace CoreTests {
class ManualTime;
}
namespace Ecs::Fsm {
class AfterAttackState;
class AttackState;
class DeadState;
class ImmobilizedState;
class PursueTargetState;
class ScaredState;
class SleepingState;
class SpawnMinionsState;
class TurningToEnemyState;
class UseAbilityState;
class WakingUpState;
} // namespace Ecs::Fsm
namespace Ecs::Games {
struct GameContextExtensions;
}
namespace Ecs::Handlers {
class AttackWithMagazineListener;
class CommandBatchState;
} // namespace Ecs::Handlers
namespace Ecs::Npc {
class NpcDatabase;
}
namespace Ecs::Npc::Ai::BehaviourTrees {
class BehaviourTreeDependencies;
class TreeTable;
} // namespace Ecs::Npc::Ai::BehaviourTrees
namespace Support::Core {
class ScriptedRandom;
}
namespace Support::Physics {
class TestWorld;
}

namespace NpcStatesTests {

using namespace Ecs::Fsm;
using Ecs::Games::GameContextExtensions;
using Ecs::Games::LastKnown;
using Ecs::Npc::NpcId;
using Ecs::Umpire::ETeam;
using Platform::Vector2;
using Platform::Vector3;

// Templates of the scene's lists; a name is held once the test loads it.
class Prefabs final : public Ecs::IPrefabProvider {
public:
    const Ecs::AssetReference& Get(std::string_view name) const override { return _held.at(std::string(name)); }
    bool Has(std::string_view name) const override { return _held.contains(std::string(name)); }
    void Load(const std::string& name) { _held[name] = Ecs::AssetReference{name + ".asset"}; }

private:
    std::map<std::string, Ecs::AssetReference> _held;
};

// The long animations by hand, set by each test.
class LongAnimations final : public Ecs::Games::ILongAnimationsDatabase {
public:
    using EAction = Ecs::Humans::Enums::EHumanAnimatorLongAction;
    Ecs::Games::LongAnimationEntry Get(const EAction& action) const override {
        const auto found = entries.find(action);
        return found == entries.end() ? Ecs::Games::LongAnimationEntry{} : found->second;
    }
    std::map<EAction, Ecs::Games::LongAnimationEntry> entries;
};

class StatesWorld {
public:
    StatesWorld();
    ~StatesWorld();
    StatesWorld(const StatesWorld&) = delete;
    StatesWorld& operator=(const StatesWorld&) = delete;

    // A creature with the senses and blackboard every NPC gets, an empty sight and hearing, facing
    // +z, and a sheet with the table's parameters.
    GameEntity& Creature(int id, const Vector3& position, ETeam team = ETeam::Mutants, const char* npc = "Mutant");
    UmpireEntity& Sheet(const GameEntity& agent);

    GameEntity& Player(const Vector3& position);

    // The agent sees these creatures, heaviest first.
    static void Sees(GameEntity& agent, std::vector<const GameEntity*> seen);

    // A brain owned by the agent with one state entity holding these settings.
    FsmEntity& Brain(GameEntity& agent);
    FsmStateEntity& State(const FsmStateBlueprintRef& settings);

    std::vector<CommandEntity*> CommandsOf(const GameEntity& agent);

    void Advance(double seconds);

private:
    struct Impl;
    // Declared before the parts below, which refer into it.
    std::unique_ptr<Impl> _impl;

public:
    GameContext& game;
    UmpireContext& umpire;
    CommandContext& commands;
    CombatContext& combat;
    StructureContext& structures;
    WorldCanvasContext& worldCanvas;
    FsmContext& fsm;
    FsmStateContext& fsmStates;
    CoreTests::ManualTime& time;
    Support::Core::ScriptedRandom& random;
    Support::Physics::TestWorld& physics;
    Ecs::Npc::NpcDatabase& database;
    Prefabs& prefabs;
    Ecs::Handlers::CommandBatchState& batches;
    Ecs::Handlers::AttackWithMagazineListener& listener;
    Ecs::Games::ShortAnimationsDatabase& shortAnimations;
    LongAnimations& longAnimations;
    Ecs::Npc::Ai::BehaviourTrees::TreeTable& trees;
    Ecs::Npc::Ai::BehaviourTrees::BehaviourTreeDependencies& treeValues;

    ScaredState& scared;
    TurningToEnemyState& turning;
    PursueTargetState& pursue;
    AttackState& attack;
    AfterAttackState& afterAttack;
    UseAbilityState& useAbility;
    SpawnMinionsState& spawnMinions;
    SleepingState& sleeping;
    WakingUpState& wakingUp;
    ImmobilizedState& immobilized;
    DeadState& dead;
};

} // namespace NpcStatesTests
