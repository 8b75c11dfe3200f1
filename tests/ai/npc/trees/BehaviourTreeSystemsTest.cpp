/*
 * Checks how behaviour trees attached to creatures are started, stepped and released, and how the
 * values their tasks need come and go with a scene. A small world builds one-leaf trees around a
 * task that counts its runs. The create pass starts a newly attached or replaced tree and writes
 * its owner to the blackboard, then the run pass steps it, so create must come first in a frame.
 * The last two tests fill and empty the shared dependencies, first directly and then beneath a
 * running tree.
 */
#include "ai/npc/trees/BehaviourTreeSystems.h"
#include "ai/arbolet/BehaviourTree.h"
#include "ai/arbolet/StandardComposites.h"
#include "ai/arbolet/StandardTasks.h"
#include "ai/npc/trees/BehaviourTreeDependencies.h"
#include "ai/npc/trees/ITreeDependent.h"
#include "combat/projectiles/AllTrueVisualEffectsSettings.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SeededRandom.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace BehaviourTreeSystemsTest {

namespace {

using Arbolet::Core::BehaviourNode;
using Arbolet::Core::BehaviourTree;
using Ecs::Npc::Ai::BehaviourTrees::BehaviourTreeCreateSystem;
using Ecs::Npc::Ai::BehaviourTrees::BehaviourTreeDependencies;
using Ecs::Npc::Ai::BehaviourTrees::BehaviourTreeRunSystem;
using Status = BehaviourNode::Status;

// Counts its runs; runs for ever unless told to succeed; reads the Umpire value when it needs it.
class CountingTask final : public Arbolet::Core::Task, public Ecs::Npc::Ai::BehaviourTrees::ITreeDependent {
public:
    // Declaring the copy constructor below removes the implicit default one, which building a leaf
    // needs.
    CountingTask() = default;
    // The run count and the injected values are left out on purpose of the copy: it starts at zero
    // runs and must be injected itself before it can read the Umpire value.
    CountingTask(const CountingTask& other) : Task(other), Result(other.Result), NeedsUmpire(other.NeedsUmpire) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<CountingTask>(*this); }
    void Inject(const BehaviourTreeDependencies& dependencies) override { _values.Inject(dependencies); }
    // The run is counted before the value is read, so a failing run counts too. The two names
    // passed to the lookup tell it which task and which value to report when there is none.
    Status Run() override {
        ++Runs;
        if (NeedsUmpire && _values.Get([](const BehaviourTreeDependencies& d) { return d.Umpire; }, "CountingTask",
                                       "Umpire") == nullptr)
            return Status::Failure;
        return Result;
    }
    Status Result = Status::Running;
    bool NeedsUmpire = false;
    int Runs = 0;

private:
    Ecs::Npc::Ai::BehaviourTrees::TreeDependencies _values;
};

// The trees and systems are built over the members declared above them, so the order of these
// fields matters.
struct World {
    GameContext game;
    Platform::Engine::EngineTime time;
    Platform::Engine::SeededRandom random{3};
    BehaviourTreeDependencies dependencies;
    BehaviourTreeCreateSystem create{{game, dependencies}};
    BehaviourTreeRunSystem run{{game}};

    // A last create pass deals with trees attached since the last frame. The entities are then
    // destroyed while the clock and random source still exist; the game context is declared first,
    // so left to itself it would outlive both.
    ~World() {
        create.Execute();
        game.DestroyAllEntities();
    }

    // A single task under a sequence, or no node at all.
    Arbolet::Core::BehaviourTreeHandle Tree(CountingTask** task, Status result = Status::Running,
                                            bool needsUmpire = false) {
        auto tree = std::make_shared<BehaviourTree>("Test", time, random);
        // The create pass stores the owner here, so even a tree without nodes is given a
        // blackboard.
        tree->SetBlackboard(std::make_unique<Arbolet::Core::Blackboard>());
        if (task == nullptr) return tree;
        auto root = std::make_unique<Arbolet::Standard::Sequence>();
        auto leaf = std::make_unique<CountingTask>();
        leaf->Result = result;
        leaf->NeedsUmpire = needsUmpire;
        // The root takes a plain pointer to the leaf before the leaf moves into the list. Moving
        // the unique_ptr leaves the task at the same address, so the link stays valid.
        root->SetChildren({leaf.get()});
        std::vector<std::unique_ptr<BehaviourNode>> nodes;
        // The root goes in first, at index 0, and the leaf follows at index 1, where it is looked
        // up below. The pointer handed back to the test is owned by the tree and lasts only as
        // long as it.
        nodes.push_back(std::move(root));
        nodes.push_back(std::move(leaf));
        tree->SetNodes(std::move(nodes));
        *task = dynamic_cast<CountingTask*>(tree->GetNode(1));
        return tree;
    }
    // Create runs before run, so a tree attached before the frame is started and stepped for the
    // first time within that same frame.
    void Frame() {
        time.BeginFrame(0.1);
        create.Execute();
        run.Execute();
    }
};

TEST(BehaviourTreeSystems, AGivenTreeStartsWithItsOwnerAndIsSteppedEachFrame) {
    World w;
    CountingTask* task;
    GameEntity* entity = w.game.CreateEntity();
    entity->AddBehaviourTree(w.Tree(&task));
    w.create.Execute();
    const auto& tree = entity->behaviourTree().Reference;
    EXPECT_TRUE(tree->IsInitialized());
    EXPECT_TRUE(tree->IsRunning());
    EXPECT_EQ(tree->GetBlackboard()->Get<GameEntity*>("Owner"), entity);
    // Starting a tree does not run its tasks. The count rises only in the run pass, once for each
    // call.
    EXPECT_EQ(task->Runs, 0);
    w.run.Execute();
    w.run.Execute();
    EXPECT_EQ(task->Runs, 2);
}

TEST(BehaviourTreeSystems, ADestroyedCreatureIsNotKeptByItsOwnTree) {
    World w;
    CountingTask* task;
    GameEntity* entity = w.game.CreateEntity();
    entity->AddBehaviourTree(w.Tree(&task));
    w.Frame();
    ASSERT_EQ(entity->behaviourTree().Reference->GetBlackboard()->Get<GameEntity*>("Owner"), entity);
    // The tree's "Owner" retains the creature, which holds the tree: its component lets the tree go
    // when the creature ends, so nothing keeps the creature.
    entity->Destroy();
    // The creature is already gone when the create pass runs again, so the pass must cope with
    // that and leave no reference behind.
    w.create.Execute();
    EXPECT_EQ(w.game.retainedEntitiesCount(), 0);
    EXPECT_NO_THROW(w.game.Reset());
}

TEST(BehaviourTreeSystems, AReplacedTreeRestartsAndTheOldOneIsNoLongerStepped) {
    World w;
    CountingTask* first;
    CountingTask* second;
    GameEntity* entity = w.game.CreateEntity();
    entity->AddBehaviourTree(w.Tree(&first));
    w.Frame();
    EXPECT_EQ(first->Runs, 1);
    // The copied handle also keeps the first task alive, which the plain pointer needs when its
    // count is read after the replacement.
    const auto old = entity->behaviourTree().Reference; // kept alive to watch it
    entity->ReplaceBehaviourTree(w.Tree(&second));
    w.Frame(); // the same create pass starts the new tree, the run pass steps it
    w.Frame();
    // The first tree ran in frame one only. The second ran in frames two and three, so no frame
    // was lost to the switch.
    EXPECT_EQ(first->Runs, 1);
    EXPECT_EQ(second->Runs, 2);
    EXPECT_EQ(entity->behaviourTree().Reference->GetBlackboard()->Get<GameEntity*>("Owner"), entity);
}

TEST(BehaviourTreeSystems, AFinishedTreeStaysAttachedAndIdle) {
    World w;
    CountingTask* task;
    GameEntity* entity = w.game.CreateEntity();
    entity->AddBehaviourTree(w.Tree(&task, Status::Success));
    // The task succeeds in the first frame. The other four must neither step the tree nor start it
    // over, so the count stays at 1.
    for (int frame = 0; frame < 5; ++frame) w.Frame();
    ASSERT_TRUE(entity->hasBehaviourTree());
    EXPECT_FALSE(entity->behaviourTree().Reference->IsRunning());
    EXPECT_EQ(entity->behaviourTree().Reference->LastStatus(), Status::Success);
    EXPECT_EQ(task->Runs, 1);
}

TEST(BehaviourTreeSystems, ATreeWithoutARootLogsOnceAndIsSkipped) {
    World w;
    Platform::LogCapture logs;
    GameEntity* entity = w.game.CreateEntity();
    entity->AddBehaviourTree(w.Tree(nullptr));
    // The tree never becomes initialized, yet five create passes give a single warning, so a
    // failed start is not tried again each frame.
    for (int frame = 0; frame < 5; ++frame) w.Frame();
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Warning), 1u);
    ASSERT_FALSE(logs.Lines().empty());
    EXPECT_EQ(logs.Lines()[0].text, "Cannot start tree with a null root.");
    EXPECT_FALSE(entity->behaviourTree().Reference->IsInitialized());
}

TEST(BehaviourTreeDependencies, AnOlderSceneDisposedLastLeavesTheNewerScenesValues) {
    UmpireContext sceneA;
    UmpireContext sceneB;
    Ecs::Combat::AllTrueVisualEffectsSettings effects;
    BehaviourTreeDependencies values;
    const auto a = values.Fill(nullptr, &effects, nullptr, &sceneA);
    const auto b = values.Fill(nullptr, &effects, nullptr, &sceneB);
    // Each fill returns a value that names it, and emptying works only for the latest fill. The
    // first scene's value is out of date once the second has filled, so this call changes nothing.
    values.Empty(a);
    EXPECT_EQ(values.Umpire, &sceneB);
    EXPECT_EQ(values.VisualEffectsSettings, &effects);
    values.Empty(b);
    EXPECT_EQ(values.Umpire, nullptr);
    EXPECT_EQ(values.VisualEffectsSettings, nullptr);
    // A second disposal of the same provider changes nothing that a later scene filled.
    const auto c = values.Fill(nullptr, &effects, nullptr, &sceneA);
    // The second scene's value was already used up and a third fill has followed, so repeating the
    // call must leave the third scene's values in place.
    values.Empty(b);
    EXPECT_EQ(values.Umpire, &sceneA);
    values.Empty(c);
}

TEST(BehaviourTreeDependencies, ATaskSteppedAfterItsSceneWentAwayFailsWithOneError) {
    World w;
    UmpireContext umpire;
    // Only the Umpire value is filled, since it is the only one the counting task reads.
    const auto scene = w.dependencies.Fill(nullptr, nullptr, nullptr, &umpire);
    CountingTask* task;
    GameEntity* entity = w.game.CreateEntity();
    entity->AddBehaviourTree(w.Tree(&task, Status::Success, true));
    w.Frame();
    EXPECT_EQ(entity->behaviourTree().Reference->LastStatus(), Status::Success);

    // The task got its dependencies while the scene was there. Emptying them afterwards must reach
    // it, so the next read finds null and not the old context.
    w.dependencies.Empty(scene);
    Platform::LogCapture logs;
    for (int run = 0; run < 3; ++run) {
        // A finished tree is not stepped again by itself, so each round has to begin a new
        // traversal or the task would stay at one run.
        entity->behaviourTree().Reference->BeginTraversal();
        w.Frame();
        EXPECT_EQ(entity->behaviourTree().Reference->LastStatus(), Status::Failure);
    }
    // Three failing runs give one error, so the report is made once and not on each step.
    ASSERT_EQ(logs.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(logs.Lines()[0].text.find("CountingTask"), std::string::npos) << logs.Lines()[0].text;
    // One successful run before the scene went away plus three failing ones after it.
    EXPECT_EQ(task->Runs, 4);
}

} // namespace

} // namespace BehaviourTreeSystemsTest
