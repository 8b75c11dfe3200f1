// Ability graphs built from authored assets and stepped frame by frame: the start state first,
// the refused graphs, the two executions and the runner's moves between states.

#include "ai/abilities/AbilityAssets.h"
#include "ai/abilities/AbilityRuntime.h"
#include "ai/abilities/AbilityUidGenerator.h"
#include "core/ids/InstanceIdGenerator.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace AbilityGraphTest {

using namespace Ecs::Abilities;

// A component kind for tests: done after the number of frames its Json names (0: at once),
// writing every call into the log.
class FramesExecutor final : public IAbilityComponentExecutor {
public:
    // One executor serves every component in a test, so the entries show the order of calls across
    // components. UntilComplete adds no entry.
    std::vector<std::string> log;

    void Enter(AbilityStateEntity&, AbilityStateComponentEntity& c) override { log.push_back("enter " + Name(c)); }
    void Exit(AbilityStateEntity&, AbilityStateComponentEntity& c) override { log.push_back("exit " + Name(c)); }
    // Counts down in the component's own cooldown. With 2 it answers false (2 to 1), false (1 to
    // 0), then true on the third call. The cooldown is not refilled, so a component entered again
    // is done at once.
    bool UntilComplete(AbilityStateEntity&, AbilityStateComponentEntity& c) override {
        if (c.cooldown().Value <= 0.0f) return true;
        c.ReplaceCooldown(c.cooldown().Value - 1.0f);
        return false;
    }
    void Interrupt(AbilityStateEntity&, AbilityStateComponentEntity& c) override {
        log.push_back("interrupt " + Name(c));
    }

private:
    // Reads the name from the text component, which FramesFactory adds to every entity it makes.
    static std::string Name(AbilityStateComponentEntity& c) { return c.text().Value; }
};

// Makes "Frames" components; a component port linked to a node becomes its transition.
class FramesFactory final : public IAbilityComponentFactory {
public:
    FramesFactory(AbilityStateComponentContext& components, AbilityStateContext& states, AbilityFactoryContext& context,
                  FramesExecutor& executor)
        : _components(components), _states(states), _context(context), _executor(executor) {}

    AbilityComponentId Id() const override { return AbilityComponentId("Frames"); }
    // Needs the ability and the links of the current build in the shared context: every state a
    // port may lead to must already have its entity there, as the lookup below throws on a missing
    // uid.
    AbilityStateComponentEntity* Create(const AbilityState& node, const AbilityStateComponent& data) override {
        AbilityStateComponentEntity& entity = *_components.CreateEntity();
        entity.AddId(Gaming::InstanceIdGenerator::GetNext());
        entity.AddAbilityComponentId(Id());
        // Only the executor's address is stored, so the executor has to outlive the entities that
        // use it.
        entity.AddComponentImplementation(&_executor);
        entity.AddText(data.Name);
        // Text that does not start with a number, the empty one included, reads as 0, and the
        // component is then done at once.
        entity.AddCooldown(static_cast<float>(std::atoi(data.Json.c_str())));
        for (const PortConnection& port : node.Connections) {
            // The node holds its own ports and those of its components, so only linked ports owned
            // by this component count. For component 100, port 101 linked to 41 leads to node 40,
            // and the id of that node's entity becomes the transition.
            if (port.Parent != data.Uid || port.Connections.empty()) continue;
            // Only the first link of a port is followed; further ones are ignored.
            const std::int32_t target = _context.Ability->GetStateWithPort(port.Connections.front()).Uid;
            entity.AddOnCompleteTransition(_context.Links.at(target)->id().Value);
        }
        (void)_states;
        return &entity;
    }

private:
    AbilityStateComponentContext& _components;
    AbilityStateContext& _states;
    AbilityFactoryContext& _context;
    FramesExecutor& _executor;
};

// Authoring helpers: node uids are 10, 20, 30...; a node's "in" port is uid + 1, its "onComplete"
// uid + 2, the start's "start" port uid + 3; component c of a node owns port c's uid + 1.
AbilityState Node(std::int32_t uid, EAbilityStateExecution execution = EAbilityStateExecution::Sequence) {
    AbilityState node;
    node.Uid = uid;
    node.StateId = AbilityStateId("State");
    node.Execution = execution;
    node.Connections.push_back({"in", EPortDirection::Input, uid, uid + 1, {}});
    // This port has to stay second: a test links it by writing to Connections[1].
    node.Connections.push_back({"onComplete", EPortDirection::Output, uid, uid + 2, {}});
    return node;
}

// The targets are uids of ports, not of nodes: to lead to node 20, pass 21, its "in" port.
AbilityState Start(std::int32_t uid, std::vector<std::int32_t> to) {
    AbilityState node;
    node.Uid = uid;
    node.StateId = AbilityStateId::Start();
    node.Connections.push_back({"start", EPortDirection::Output, uid, uid + 3, std::move(to)});
    return node;
}

AbilityStateComponent Frames(std::int32_t uid, std::int32_t parent, const std::string& name, int frames) {
    // The frame count travels as the component's Json, which FramesFactory turns back into a
    // number.
    return {name, AbilityComponentId("Frames"), uid, parent, std::to_string(frames)};
}

struct Graph : ::testing::Test {
    void SetUp() override { AbilityUidGenerator::Reset(); }

    // Every build uses the same id and adds to the list, so a test that builds more than once has
    // to clear the database in between, or an earlier asset with that id remains beside the new
    // one.
    AbilityStateEntity& Build(AbilityAsset asset) {
        asset.Id = AbilityId("Ability.Test");
        database.Abilities.push_back(std::move(asset));
        return factory.Create(AbilityId("Ability.Test"));
    }
    // The index is a place in the master's own order, where the state the start leads to comes
    // first, not the place of the node in the asset.
    AbilityStateEntity& State(std::size_t index, AbilityStateEntity& master) {
        return *GetEntityWithId(states, (*master.states().Array)[index]);
    }
    AbilityStateComponentEntity& Component(AbilityStateEntity& state, std::size_t index) {
        return *GetEntityWithId(components, (*state.components().Array)[index]);
    }

    AbilityStateContext states;
    AbilityStateComponentContext components;
    // This member is here for what its initializer does. It stands after the two contexts, which
    // must be constructed before they can be indexed, and ahead of the factories and the runner
    // that use them.
    bool indexed = Indexed();
    AbilitiesDatabaseAsset database;
    // The ability factory and FramesFactory share this one object; through it a component's
    // factory sees the graph being built.
    AbilityFactoryContext context;
    FramesExecutor executor;
    FramesFactory frames{components, states, context, executor};
    // "Frames" is the only kind known here, so a node of any other kind is refused.
    AbilityComponentFactoryFacade facade{{&frames}};
    AbilityStateSequenceExecution sequence{{components}};
    AbilityStateParallelExecution parallel{{components}};
    AbilityFactory factory{{database, states, context, facade, sequence, parallel}};
    AbilityExecuteSystem runner{{states}};

private:
    bool Indexed() {
        states.InitializeEntityIndices();
        components.InitializeEntityIndices();
        return true;
    }
};

TEST_F(Graph, AStartAndOneStateRunsThatStateOnTheFirstFrame) {
    AbilityAsset asset;
    asset.States = {Start(10, {21}), Node(20)};
    // One unfinished frame keeps the state running after the first Execute; with 0 it would
    // already have been left.
    asset.Components = {Frames(100, 20, "only", 1)};
    AbilityStateEntity& master = Build(asset);
    // Two nodes give one state: the start only marks where to begin and gets no place among the
    // master's states.
    ASSERT_EQ(master.states().Array->size(), 1u);
    EXPECT_TRUE(master.isMaster());
    EXPECT_EQ(master.abilityId().Id, AbilityId("Ability.Test"));
    EXPECT_TRUE(context.Links.empty()) << "the scratch state is cleared after a build";

    runner.Execute();
    AbilityStateEntity& state = State(0, master);
    EXPECT_EQ(master.target().Id, state.id().Value);
    EXPECT_EQ(state.currentAbilityState().Value, EAbilityState::Running);
    EXPECT_EQ(executor.log, (std::vector<std::string>{"enter only"}));
}

TEST_F(Graph, TheStateTheStartLeadsToIsMovedToTheFront) {
    AbilityAsset asset;
    asset.States = {Node(20), Start(10, {41}), Node(30), Node(40)};
    AbilityStateEntity& master = Build(asset);
    ASSERT_EQ(master.states().Array->size(), 3u);
    EXPECT_EQ(State(0, master).abilityEditorId().Id, 40);
    // Nodes 20, 30, 40 become 40, 30, 20: the target trades places with the first state. Moving
    // the others along would have left 30 at the end.
    EXPECT_EQ(State(2, master).abilityEditorId().Id, 20);
}

TEST_F(Graph, AGraphWithoutExactlyOneConnectedStartIsRefusedBeforeAnythingIsMade) {
    const struct {
        const char* why;
        std::vector<AbilityState> nodes;
        const char* message;
    } cases[] = {
        {"no start", {Node(20), Node(30)}, "Ability 'Ability.Test' has no start node!"},
        {"two starts",
         {Start(10, {21}), Start(50, {31}), Node(20), Node(30)},
         "Ability 'Ability.Test' has more than one start node!"},
        {"a start port linked to nothing",
         {Start(10, {}), Node(20)},
         "Ability 'Ability.Test' has no start node connected to a state!"},
        {"a start linked to itself",
         {Start(10, {13}), Node(20)},
         "Ability 'Ability.Test' has no start node connected to a state!"},
    };
    for (const auto& row : cases) {
        // Build appends under the same id each time, so the graph of the row before has to go
        // first.
        database.Abilities.clear();
        AbilityAsset asset;
        asset.States = row.nodes;
        try {
            Build(asset);
            ADD_FAILURE() << row.why << ": built";
        } catch (const Platform::DataException& error) {
            EXPECT_EQ(error.Message(), row.message) << row.why;
        }
        // The refusal comes before any entity is made, which also lets all rows share one fixture
        // without leftovers.
        EXPECT_EQ(states.count(), 0) << row.why;
        EXPECT_TRUE(context.Links.empty()) << row.why;
    }
}

TEST_F(Graph, AnUnknownAbilityOrComponentKindIsRefusedByName) {
    try {
        (void)factory.Create(AbilityId("Ability.Missing"));
        ADD_FAILURE() << "built";
    } catch (const Platform::DataException& error) {
        EXPECT_EQ(error.Message(), "Can't find AbilityAsset with 'Ability.Missing'!");
    }
    AbilityAsset asset;
    asset.States = {Start(10, {21}), Node(20)};
    asset.Components = {{"odd", AbilityComponentId("Condition"), 100, 20, ""}};
    EXPECT_THROW(Build(asset), Platform::DataException);
    // The context is cleared on a failed build as well, so nothing of it can leak into the next
    // one.
    EXPECT_TRUE(context.Links.empty());
}

TEST_F(Graph, ASequenceWaitsOnItsFirstComponentThenCompletesTheRestInOneFrame) {
    AbilityAsset asset;
    asset.States = {Start(10, {21}), Node(20)};
    asset.Components = {Frames(100, 20, "wait", 2), Frames(110, 20, "log", 0)};
    AbilityStateEntity& master = Build(asset);
    // Two frames use up the count of 2. Entering and the first UntilComplete share a frame, so the
    // wait goes from 2 to 1 and then from 1 to 0, and is found done in the third.
    runner.Execute();
    runner.Execute();
    AbilityStateEntity& state = State(0, master);
    EXPECT_EQ(state.currentAbilityState().Value, EAbilityState::Running);
    EXPECT_FALSE(Component(state, 0).isComplete());
    EXPECT_FALSE(Component(state, 1).isRunning()) << "the second waits for the first";

    // Done: both complete in this frame, and with nowhere to go the state is left.
    runner.Execute();
    EXPECT_EQ(executor.log, (std::vector<std::string>{"enter wait", "exit wait", "enter log", "exit log"}));
    EXPECT_EQ(state.currentAbilityState().Value, EAbilityState::None);
    // A component that finished by itself is complete but not failed; failure marks one that was
    // cut short.
    EXPECT_FALSE(Component(state, 0).isFailed());
}

TEST_F(Graph, ASequenceTransitionRunsTheRestFirstAndWinsOverTheCompletionLink) {
    AbilityState first = Node(20);
    // The port is owned by component 100 although it is listed on node 20, so it becomes the
    // component's transition and not the state's completion link.
    first.Connections.push_back({"jump", EPortDirection::Output, 100, 101, {41}});
    first.Connections[1].Connections = {31}; // onComplete -> 30
    AbilityAsset asset;
    asset.States = {Start(10, {21}), first, Node(30), Node(40)};
    asset.Components = {Frames(100, 20, "jump", 0), Frames(110, 20, "after", 0)};
    AbilityStateEntity& master = Build(asset);
    AbilityStateEntity& state = State(0, master);
    ASSERT_TRUE(state.hasOnComplete());

    runner.Execute();
    // The transition does not cut the sequence short: "after" still runs in the same frame, and
    // only then does the master move.
    EXPECT_EQ(executor.log, (std::vector<std::string>{"enter jump", "exit jump", "enter after", "exit after"}));
    // Both ways out were open, to 40 by the transition and to 30 by the completion link; the
    // transition is taken.
    EXPECT_EQ(GetEntityWithId(states, master.target().Id)->abilityEditorId().Id, 40);
    EXPECT_FALSE(state.hasTransition()) << "removed after the move";
}

TEST_F(Graph, AParallelStateLeavesOnTheFirstTransitionFailingTheOthers) {
    AbilityState both = Node(20, EAbilityStateExecution::Parallel);
    both.Connections.push_back({"jump", EPortDirection::Output, 110, 111, {31}});
    AbilityAsset asset;
    asset.States = {Start(10, {21}), both, Node(30)};
    // In the first frame "slow" goes from 5 to 4 and "jump" from 1 to 0, both unfinished. In the
    // second "jump" is done and its transition ends the state, with "slow" still counting.
    asset.Components = {Frames(100, 20, "slow", 5), Frames(110, 20, "jump", 1)};
    AbilityStateEntity& master = Build(asset);
    AbilityStateEntity& state = State(0, master);

    runner.Execute();
    EXPECT_EQ(master.target().Id, state.id().Value);
    runner.Execute();
    EXPECT_EQ(GetEntityWithId(states, master.target().Id)->abilityEditorId().Id, 30);
    // An interrupted component counts as complete and failed at once, so complete alone does not
    // mean that it finished its work.
    EXPECT_TRUE(Component(state, 0).isComplete());
    EXPECT_TRUE(Component(state, 0).isFailed());
    EXPECT_FALSE(Component(state, 0).isRunning());
    EXPECT_FALSE(Component(state, 1).isFailed());
    // The component cut short gets Interrupt in place of Exit, and only after the finished one has
    // had its Exit.
    EXPECT_EQ(executor.log, (std::vector<std::string>{"enter slow", "enter jump", "exit jump", "interrupt slow"}));
}

TEST_F(Graph, AStateWithNowhereToGoIsEnteredAfreshEveryFrame) {
    AbilityAsset asset;
    asset.States = {Start(10, {21}), Node(20)};
    asset.Components = {Frames(100, 20, "once", 0)};
    AbilityStateEntity& master = Build(asset);
    const ::InstanceId first = master.states().Array->front();
    // Each frame enters, finishes and leaves the state. With no link to follow, the master's
    // target stays the same and the next frame enters it again, giving three pairs of entries.
    for (int frame = 0; frame < 3; ++frame) runner.Execute();
    EXPECT_EQ(master.target().Id, first);
    EXPECT_EQ(executor.log, (std::vector<std::string>{"enter once", "exit once", "enter once", "exit once",
                                                      "enter once", "exit once"}));
}

TEST(AbilityUids, RegisteredUidsKeepFreshOnesApart) {
    // The counter is shared by all tests in the process, so the exact numbers below hold only
    // after a reset.
    AbilityUidGenerator::Reset();
    EXPECT_EQ(AbilityUidGenerator::GetUid(), 1000);
    EXPECT_EQ(AbilityUidGenerator::Register(1500), 1500);
    // Registering 1500 moves the counter past it, so the next fresh uid is 1501.
    EXPECT_EQ(AbilityUidGenerator::GetUid(), 1501);
    EXPECT_EQ(AbilityUidGenerator::Register(1200), 1200) << "a lower uid leaves the counter";
    EXPECT_EQ(AbilityUidGenerator::GetUid(), 1502);
    // The largest 32-bit value has no successor for the counter to move to. It is refused without
    // touching the counter, which goes on from 1502 to 1503.
    EXPECT_THROW((void)AbilityUidGenerator::Register(2147483647), Platform::DataException);
    EXPECT_EQ(AbilityUidGenerator::GetUid(), 1503);
    // The uid just below the largest is taken; the one fresh uid it would leave would wrap the counter.
    EXPECT_EQ(AbilityUidGenerator::Register(2147483646), 2147483646);
    EXPECT_THROW((void)AbilityUidGenerator::GetUid(), Platform::DataException);
    // The counter is used up at this point; without a reset, no later caller could get a fresh
    // uid.
    AbilityUidGenerator::Reset();
    EXPECT_EQ(AbilityUidGenerator::GetUid(), 1000);
}

} // namespace AbilityGraphTest
