// Creature trees per frame: many creatures in their ability state, each stepped once a frame by the
// state (which keeps "Owner" on the agent), and many Game entities' own trees stepped by the run
// system, each beside the bare step of the same trees' copies.

#include "ai/arbolet/BehaviourTree.h"
#include "ai/fsm/FsmContextExtensions.h"
#include "ai/fsm/FsmDependencies.h"
#include "ai/npc/NpcDatabase.h"
#include "ai/npc/states/CombatStates.h"
#include "ai/npc/states/NpcStateSettings.h"
#include "ai/npc/trees/BehaviourTreeDependencies.h"
#include "ai/npc/trees/BehaviourTreeSystems.h"
#include "ai/npc/trees/TreeTable.h"
#include "ecs/Contexts.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/engine/SeededRandom.h"
#include "platform/engine/Time.h"
#include "support/core/CountingScope.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

using Arbolet::Core::BehaviourTree;
using namespace Ecs::Npc::Ai::BehaviourTrees;

// The shipped roar, whose wait never ends at a frame time of zero: every step runs the tree.
struct Pack {
    explicit Pack(int count) {
        settings->Tree = "Ability.Roar";
        for (int i = 0; i < count; ++i) {
            GameEntity& agent = *contexts.game().CreateEntity();
            agent.AddId(InstanceId(i + 1));
            FsmEntity& brain = Ecs::Fsm::FsmContextExtensions::Create(contexts.fsm());
            brain.AddOwner(agent.id().Value);
            FsmStateEntity& state = *contexts.fsmState().CreateEntity();
            state.AddId(InstanceId(100000 + i));
            state.AddFsmStateBlueprint(settings);
            ability.Enter(brain, state, agent);
            creatures.push_back({&brain, &state, &agent});
            bare.push_back(BehaviourTree::Clone(*trees.Find(settings->Tree)));
            // The same "Owner" as the state's copy, so the bare copy runs the same steps.
            bare.back()->GetBlackboard()->Set(
                Ecs::Fsm::UseAbilityState::OwnerKey,
                Arbolet::Core::BlackboardValue(Arbolet::Core::RetainedGameEntity(&agent)));
            bare.back()->Start();
            bare.back()->BeginTraversal();
        }
        time.BeginFrame(0.0);
    }
    ~Pack() { contexts.fsmState().DestroyAllEntities(); }

    struct Creature {
        FsmEntity* brain;
        FsmStateEntity* state;
        GameEntity* agent;
    };

    ::Contexts contexts;
    Platform::Engine::EngineTime time;
    Platform::Engine::SeededRandom random{5};
    TreeFolder folder{std::filesystem::path(VARNHOLT_CONTENT_DIR) / TreeTable::Folder};
    Ecs::Fsm::FsmDependencies scene;
    TreeTable trees{{folder, time, random, scene}};
    BehaviourTreeDependencies values;
    Ecs::Npc::NpcDatabase database{Ecs::Npc::NpcDatabase::Tables{}};
    Ecs::Fsm::UseAbilityState ability{database, contexts.combat(), trees, values};
    std::shared_ptr<Ecs::Fsm::UseAbilityStateSettings> settings = std::make_shared<Ecs::Fsm::UseAbilityStateSettings>();
    std::vector<Creature> creatures;
    std::vector<Arbolet::Core::BehaviourTreeHandle> bare;
};

void BM_AbilityStateUpdate(benchmark::State& state) {
    Pack pack(static_cast<int>(state.range(0)));
    // The first steps of a tree grow its traversal's memory and its timer list (a timer started in
    // one step joins the list in the next); the frames after them are counted.
    for (int warm = 0; warm < 2; ++warm)
        for (const Pack::Creature& c : pack.creatures) pack.ability.Update(*c.brain, *c.state, *c.agent);
    const Support::Counting::Scope allocations;
    std::int64_t frames = 0;
    for (auto _ : state) {
        for (const Pack::Creature& c : pack.creatures) pack.ability.Update(*c.brain, *c.state, *c.agent);
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.Count()) / static_cast<double>(frames);
    state.counters["running"] =
        static_cast<double>(pack.creatures.front().state->behaviourTree().Reference->IsRunning());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The reference: the engine's own step of each copy, with nothing around it.
void BM_BareTreeUpdate(benchmark::State& state) {
    Pack pack(static_cast<int>(state.range(0)));
    for (int warm = 0; warm < 2; ++warm)
        for (const auto& tree : pack.bare) tree->Update();
    for (auto _ : state) {
        for (const auto& tree : pack.bare) tree->Update();
    }
    state.counters["running"] = static_cast<double>(pack.bare.front()->IsRunning());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Game entities that each hold a copy of the roar, started by the create system as the scene does.
struct Holders {
    explicit Holders(Pack& pack) : create{{pack.contexts.game(), pack.values}}, run{{pack.contexts.game()}} {
        for (std::size_t i = 0; i < pack.creatures.size(); ++i) {
            GameEntity& holder = *pack.contexts.game().CreateEntity();
            holder.AddBehaviourTree(BehaviourTree::Clone(*pack.trees.Find(pack.settings->Tree)));
        }
        create.Execute();
    }
    BehaviourTreeCreateSystem create;
    BehaviourTreeRunSystem run;
};

void BM_TreeRunSystem(benchmark::State& state) {
    Pack pack(static_cast<int>(state.range(0)));
    Holders holders(pack);
    for (int warm = 0; warm < 2; ++warm) holders.run.Execute();
    const Support::Counting::Scope allocations;
    std::int64_t frames = 0;
    for (auto _ : state) {
        holders.run.Execute();
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.Count()) / static_cast<double>(frames);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_TreeRunSystem)->Arg(500)->Arg(5000);
BENCHMARK(BM_AbilityStateUpdate)->Arg(500)->Arg(5000);
BENCHMARK(BM_BareTreeUpdate)->Arg(500)->Arg(5000);
