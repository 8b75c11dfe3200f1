// The component kinds: their settings read from and written to a node's Json, the wait's own port
// numbering, a graph of a wait then a log stepped over real time, and the condition's log line.

#include "ai/abilities/AbilityComponentKinds.h"
#include "ai/abilities/AbilityUidGenerator.h"
#include "core/ids/InstanceIdGenerator.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <string>

namespace AbilityComponentKindsTest {

using namespace Ecs::Abilities;

// Carries wait, log, variables and condition settings between a node's Json and their records,
// then runs them as components of small graphs. Each fixture test starts with the uid counter
// reset, because loading a wait registers its port's uid in a counter that outlives the test. The
// graph tests create entities through the ability factory, set the clock where time matters, and
// call the runner once per frame. The contexts' indices have to exist before any of those steps,
// since states and components are found again by id. The two executor tests skip the graph and
// call UntilComplete directly on entities made by hand.
struct Kinds : ::testing::Test {
    void SetUp() override { AbilityUidGenerator::Reset(); }
};

TEST_F(Kinds, SettingsRoundTripThroughTheirJson) {
    // The values are the name, the kind, the component's uid, the uid of the node that owns it,
    // and its Json.
    AbilityStateComponent node{"wait", WaitAbilityComponentData::Kind(), 1041, 20, ""};
    WaitAbilityComponentData wait(1041);
    // Both settings differ from the defaults of 1 and true that an empty Json gives, so a field
    // dropped by Save or Load would show up below.
    wait.Delay = 2.5f;
    wait.BlockComponentFlow = false;
    wait.Save(node);
    WaitAbilityComponentData read(1041);
    read.Load(node);
    EXPECT_EQ(read.Delay, 2.5f);
    EXPECT_FALSE(read.BlockComponentFlow);

    AbilityStateComponent logNode{"log", LogAbilityComponentData::Kind(), 1050, 20, ""};
    LogAbilityComponentData log(1050);
    // The quotes inside the message have to be escaped by Save; written raw, they would end the
    // Json string early and Load could not return the same text.
    log.Message = "hello \"there\"";
    log.Save(logNode);
    LogAbilityComponentData logRead(1050);
    logRead.Load(logNode);
    EXPECT_EQ(logRead.Message, "hello \"there\"");
}

TEST_F(Kinds, AnEmptyJsonReadsAsTheDefaultsAndBrokenJsonIsRefused) {
    AbilityStateComponent node{"wait", WaitAbilityComponentData::Kind(), 10, 20, ""};
    WaitAbilityComponentData wait(10);
    // Values are set beforehand to show that Load overwrites them with the defaults instead of
    // leaving fields the Json does not mention untouched.
    wait.Delay = 7.0f;
    wait.BlockComponentFlow = false;
    wait.Load(node);
    EXPECT_EQ(wait.Delay, 1.0f);
    EXPECT_TRUE(wait.BlockComponentFlow);
    LogAbilityComponentData log(11);
    log.Message = "old";
    // The node still carries the wait's kind; with its Json empty, the log's Load accepts it and
    // clears the old message.
    log.Load(node);
    EXPECT_EQ(log.Message, "");

    // In turn: text cut off after a key, an array in place of an object, a text in place of a
    // number, and a key given twice. Each is refused as a whole instead of being read in part.
    for (const char* broken : {"{\"Delay\": ", "[1, 2]", "{\"Delay\": \"soon\"}", "{\"Delay\": 1, \"Delay\": 2}"}) {
        node.Json = broken;
        EXPECT_THROW(wait.Load(node), Platform::DataException) << broken;
    }
}

TEST_F(Kinds, AWaitsPortFollowsItsNodeAndFreshUidsStayAbove) {
    WaitAbilityComponentData wait(1041);
    AbilityStateComponent node{"wait", WaitAbilityComponentData::Kind(), 1041, 20, ""};
    wait.Load(node);
    // The port's uid is the node's uid plus one: 1041 gives 1042.
    EXPECT_EQ(wait.OnComplete.Uid, 1042);
    EXPECT_EQ(wait.OnComplete.Parent, 1041);
    EXPECT_EQ(wait.OnComplete.Name, "onWaitComplete");
    EXPECT_EQ(wait.OnComplete.Label, "OnWaitComplete");
    EXPECT_EQ(wait.OnComplete.Color.r, 1.0f);
    EXPECT_EQ(wait.OnComplete.Color.g, 0.0f);
    // The counter starts at 1000 after a reset, so a result of 1043 or more shows that the port's
    // 1042 was registered as taken. Otherwise fresh uids would count up towards 1042 and
    // eventually repeat it.
    EXPECT_GE(AbilityUidGenerator::GetUid(), 1043);

    LogAbilityComponentData fresh;
    EXPECT_GE(fresh.Uid(), 1043) << "a record made without a uid takes a fresh one";
}

// A start, then one sequence state of a wait and a log, built with the shipped kinds.
struct WaitThenLog : Kinds {
    void SetUp() override {
        // The base SetUp is called by hand because this override replaces it; without the call the
        // uid counter would carry over from earlier tests.
        Kinds::SetUp();
        states.InitializeEntityIndices();
        components.InitializeEntityIndices();
    }

    // Puts one ability in the database and returns its master entity. The log needs no link to the
    // wait: both name node 20 as their owner, and their order in the asset is the order in which
    // the sequence runs them.
    AbilityStateEntity& Build(float delay) {
        AbilityAsset asset;
        asset.Id = AbilityId("Ability.Wait");
        AbilityState start;
        start.Uid = 10;
        start.StateId = AbilityStateId::Start();
        // A link names ports, not nodes: the start's port 11 points at 21, which is the "in" port
        // of node 20, and so the start leads to that node.
        start.Connections.push_back({"start", EPortDirection::Output, 10, 11, {21}});
        AbilityState node;
        node.Uid = 20;
        node.StateId = AbilityStateId("State");
        node.Execution = EAbilityStateExecution::Sequence;
        node.Connections.push_back({"in", EPortDirection::Input, 20, 21, {}});
        asset.States = {start, node};
        AbilityStateComponent wait{"wait", WaitAbilityComponentData::Kind(), 100, 20, ""};
        WaitAbilityComponentData settings(100);
        settings.Delay = delay;
        // The wait's Json is written by its own Save, so this helper does not have to know the
        // format.
        settings.Save(wait);
        asset.Components = {wait, {"log", LogAbilityComponentData::Kind(), 110, 20, "{\"Message\": \"done\"}"}};
        // The list is replaced, not extended, so a second Build in the same test finds the asset
        // with its own delay under the same id.
        database.Abilities = {asset};
        return factory.Create(asset.Id);
    }
    // Goes from the master to its front state and from there to the component at that place: 0 is
    // the wait, 1 the log.
    AbilityStateComponentEntity& Component(AbilityStateEntity& master, std::size_t index) {
        AbilityStateEntity& state = *GetEntityWithId(states, master.states().Array->front());
        return *GetEntityWithId(components, (*state.components().Array)[index]);
    }

    // The order of these members matters: they are constructed from top to bottom, and the
    // factories, executions and runner are built from the contexts, database and clock above them.
    Platform::Engine::EngineTime time;
    AbilityStateContext states;
    AbilityStateComponentContext components;
    AbilitiesDatabaseAsset database;
    AbilityFactoryContext context;
    WaitAbilityComponentFactory waits{components, context, time};
    LogAbilityComponentFactory logs{components};
    AbilityComponentFactoryFacade facade{{&waits, &logs}};
    AbilityStateSequenceExecution sequence{{components}};
    AbilityStateParallelExecution parallel{{components}};
    AbilityFactory factory{{database, states, context, facade, sequence, parallel}};
    AbilityExecuteSystem runner{{states}};
};

TEST_F(WaitThenLog, TheStateRunsUntilTheWaitPassesThenBothCompleteInOneFrame) {
    AbilityStateEntity& master = Build(1.0f);
    // The settings have already reached the entities before the first frame: the delay as the
    // cooldown, the message as the text.
    EXPECT_EQ(Component(master, 0).cooldown().Value, 1.0f);
    EXPECT_EQ(Component(master, 1).text().Value, "done");
    time.TimeScale(0.0f); // real time: a stopped game clock does not hold the wait
    time.SetRealtimeSinceStartup(5.0);
    runner.Execute();
    // The state's id is kept now, so the last check looks at this same state whatever the master
    // targets by then.
    const InstanceId state = master.target().Id;
    // The wait began at 5.0, so 1.0 second has passed against a delay of 1.0; the time must exceed
    // the delay, and the sequence holds the log back until it does.
    time.SetRealtimeSinceStartup(6.0); // exactly the delay: not yet
    runner.Execute();
    EXPECT_FALSE(Component(master, 0).isComplete());
    EXPECT_FALSE(Component(master, 1).isRunning());
    EXPECT_EQ(GetEntityWithId(states, state)->currentAbilityState().Value, EAbilityState::Running);

    // Now 1.01 seconds exceed the delay. The wait completes, the log is entered and completes in
    // the same Execute, and the state falls back to None because it has no completion link.
    time.SetRealtimeSinceStartup(6.01);
    runner.Execute();
    EXPECT_TRUE(Component(master, 0).isComplete());
    EXPECT_TRUE(Component(master, 1).isComplete());
    EXPECT_FALSE(Component(master, 0).isFailed());
    EXPECT_EQ(GetEntityWithId(states, state)->currentAbilityState().Value, EAbilityState::None);
}

TEST_F(WaitThenLog, AWaitOfNoOrNegativeDelayPassesOnTheFirstFrame) {
    for (const float delay : {0.0f, -1.0f}) {
        // The clock is set back for each delay. The first graph stays in the contexts, so the
        // checks go through the new master to reach the right components.
        time.SetRealtimeSinceStartup(3.0);
        AbilityStateEntity& master = Build(delay);
        runner.Execute();
        // With a delay of 0 the elapsed 0 is not greater than 0, so a later clock reading is
        // needed; with -1 the elapsed 0 is already greater.
        if (delay == 0.0f) {
            EXPECT_FALSE(Component(master, 0).isComplete()) << "no time has passed: equal is not enough";
            time.SetRealtimeSinceStartup(3.001);
            runner.Execute();
        }
        EXPECT_TRUE(Component(master, 0).isComplete()) << delay;
        EXPECT_TRUE(Component(master, 1).isComplete()) << delay;
    }
}

TEST(WaitKeyboardExecutor, PassesOnlyInTheFrameItsKeyWentDown) {
    Behaviours::HeadlessInput input;
    WaitKeyboardExecutor executor(input);
    AbilityStateContext states;
    AbilityStateComponentContext components;
    AbilityStateEntity& state = *states.CreateEntity();
    AbilityStateComponentEntity& keyless = *components.CreateEntity();
    AbilityStateComponentEntity& wait = *components.CreateEntity();
    wait.AddKeyCode(Behaviours::EKeyCode::A);
    EXPECT_FALSE(executor.UntilComplete(state, wait));
    input.SetKey(Behaviours::EKeyCode::A, true);
    EXPECT_TRUE(executor.UntilComplete(state, wait));
    // Asked while the key still counts as just pressed, so the refusal comes from the missing key
    // code and not from an idle keyboard.
    EXPECT_FALSE(executor.UntilComplete(state, keyless));
    input.NextFrame(); // still held, but it went down last frame
    EXPECT_FALSE(executor.UntilComplete(state, wait));
}

TEST_F(Kinds, VariablesRoundTripWithTheirTargetsAsText) {
    VariablesAbilityComponentData variables(30);
    AbilityVariable number(2.5);
    number.Name = "speed";
    AbilityVariable target;
    target.Name = "enemy";
    target.Type = EAbilityVariableType::InstanceId;
    target.Target = InstanceId(-1);
    target.Vector = {1.0f, 2.0f, 3.0f};
    variables.Variables = {number, target};
    AbilityStateComponent node{"vars", VariablesAbilityComponentData::Kind(), 30, 20, ""};
    variables.Save(node);
    // The target is stored as quoted text with a leading "#", not as a bare number.
    EXPECT_NE(node.Json.find("\"#-1\""), std::string::npos) << node.Json;
    VariablesAbilityComponentData read(30);
    read.Load(node);
    EXPECT_EQ(read.Variables, variables.Variables);

    // An object without the list empties the two variables read before; nothing is kept from the
    // earlier Load.
    node.Json = "{}";
    read.Load(node);
    EXPECT_TRUE(read.Variables.empty());
    // The text "12" lacks the "#" that a saved target carries, so it is refused instead of being
    // taken as id 12.
    node.Json = R"({"Variables": [{"Target": "12"}]})";
    EXPECT_THROW(read.Load(node), Platform::DataException);
    // A type number outside the known ones is refused at Load, before any code could branch on it.
    node.Json = R"({"Variables": [{"Type": 9}]})";
    EXPECT_THROW(read.Load(node), Platform::DataException);
}

TEST_F(Kinds, TheInstallerBindsARuntimeThatBuildsAndStepsAGraph) {
    AbilityStateContext states;
    AbilityStateComponentContext components;
    states.InitializeEntityIndices();
    components.InitializeEntityIndices();
    Platform::Engine::EngineTime time;
    AbilitiesDatabaseAsset database;
    AbilityAsset asset;
    asset.Id = AbilityId("Ability.Log");
    AbilityState start;
    start.Uid = 10;
    start.StateId = AbilityStateId::Start();
    start.Connections.push_back({"start", EPortDirection::Output, 10, 11, {21}});
    AbilityState node;
    node.Uid = 20;
    node.StateId = AbilityStateId("State");
    node.Connections.push_back({"in", EPortDirection::Input, 20, 21, {}});
    asset.States = {start, node};
    asset.Components = {{"log", LogAbilityComponentData::Kind(), 100, 20, ""},
                        {"vars", VariablesAbilityComponentData::Kind(), 110, 20, ""}};
    database.Abilities = {asset};

    Platform::Di::Container container{"Scene"};
    // The bound objects are declared before the container, so they outlive it. They must be bound
    // before Build, as the installed factories and systems are resolved from them.
    container.BindInstance(states);
    container.BindInstance(components);
    container.BindInstance(time).As<Platform::Engine::ITime>();
    container.BindInstance(database);
    AbilityInstaller().InstallBindings(container);
    container.Build();
    EXPECT_EQ(container.ResolveAll<IAbilityComponentFactory>().size(), 3u);
    AbilityStateEntity& master = container.Resolve<AbilityFactory>().Create(AbilityId("Ability.Log"));
    // One frame is enough, because neither the log nor the variables component has anything to
    // wait for.
    container.Resolve<AbilityExecuteSystem>().Execute();
    AbilityStateEntity& state = *GetEntityWithId(states, master.target().Id);
    EXPECT_EQ(state.components().Array->size(), 2u);
    for (const InstanceId& id : *state.components().Array) EXPECT_TRUE(GetEntityWithId(components, id)->isComplete());
}

TEST_F(Kinds, AConditionWritesItsMessageButReadsNothingBack) {
    ConditionAbilityComponentData condition(40);
    condition.Message = "is the door open";
    AbilityStateComponent node{"if", ConditionAbilityComponentData::Kind(), 40, 20, ""};
    condition.Save(node);
    // The whole text is compared, so a further key or a change in spacing would fail here too.
    EXPECT_EQ(node.Json, R"({"Message":"is the door open"})");
    ConditionAbilityComponentData read(40);
    // Unlike the log's record, this one leaves its message empty even though the Json it is given
    // holds one.
    read.Load(node);
    EXPECT_EQ(read.Message, "");
}

TEST(ConditionExecutor, LogsItsTextAndCompletesWithOrWithoutAParent) {
    AbilityStateContext states;
    AbilityStateComponentContext components;
    // Only the states are indexed: a parent is found by its id, while the components are passed in
    // directly.
    states.InitializeEntityIndices();
    ConditionExecutor executor(states);
    AbilityStateEntity& parent = *states.CreateEntity();
    parent.AddId(InstanceId(7));
    parent.AddVariables({});
    AbilityStateEntity& child = *states.CreateEntity();
    child.AddParent(InstanceId(7));
    AbilityStateEntity& orphan = *states.CreateEntity();
    orphan.AddParent(InstanceId(99)); // no entity has that id
    AbilityStateEntity& loose = *states.CreateEntity();
    AbilityStateComponentEntity& texted = *components.CreateEntity();
    texted.AddText("door open");
    AbilityStateComponentEntity& bare = *components.CreateEntity();

    struct Case {
        AbilityStateEntity* state;
        AbilityStateComponentEntity* component;
        const char* line;
    };
    // The parent is found, not found, or not set at all, and the text is present or absent. A
    // missing text still logs the prefix with its trailing space.
    for (const Case& c :
         {Case{&child, &texted, "[Condition.Log] door open\n"}, Case{&orphan, &texted, "[Condition.Log] door open\n"},
          Case{&loose, &bare, "[Condition.Log] \n"}, Case{&child, &bare, "[Condition.Log] \n"}}) {
        // A new capture for each case keeps the count at one line, whatever the cases before it
        // logged.
        Platform::LogCapture log;
        EXPECT_TRUE(executor.UntilComplete(*c.state, *c.component));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text, c.line);
    }
}

TEST_F(Kinds, AConditionNodeNeedsItsFactoryBesideTheInstalledOnes) {
    AbilityStateContext states;
    AbilityStateComponentContext components;
    states.InitializeEntityIndices();
    components.InitializeEntityIndices();
    AbilitiesDatabaseAsset database;
    AbilityAsset asset;
    asset.Id = AbilityId("Ability.If");
    AbilityState start;
    start.Uid = 10;
    start.StateId = AbilityStateId::Start();
    start.Connections.push_back({"start", EPortDirection::Output, 10, 11, {21}});
    AbilityState node;
    node.Uid = 20;
    node.StateId = AbilityStateId("State");
    node.Execution = EAbilityStateExecution::Sequence;
    node.Connections.push_back({"in", EPortDirection::Input, 20, 21, {}});
    asset.States = {start, node};
    asset.Components = {{"if", ConditionAbilityComponentData::Kind(), 100, 20, R"({"Message": "unread"})"}};
    database.Abilities = {asset};
    Platform::Engine::EngineTime time;
    Platform::Di::Container container{"Scene"};
    container.BindInstance(states);
    container.BindInstance(components);
    container.BindInstance(time).As<Platform::Engine::ITime>();
    container.BindInstance(database);
    AbilityInstaller().InstallBindings(container);
    container.Build();
    // The kind is looked up when the graph is created, so the gap shows here and not when the
    // container is built.
    EXPECT_THROW((void)container.Resolve<AbilityFactory>().Create(asset.Id), Platform::DataException)
        << "the installer binds no condition factory";

    ConditionExecutor executor(states);
    ConditionAbilityComponentFactory conditions(components, executor);
    AbilityFactoryContext context;
    // The same contexts and database now serve a second factory whose only component kind is the
    // condition, which is all this graph needs.
    AbilityComponentFactoryFacade facade{{&conditions}};
    AbilityStateSequenceExecution sequence{{components}};
    AbilityStateParallelExecution parallel{{components}};
    AbilityFactory factory{{database, states, context, facade, sequence, parallel}};
    AbilityExecuteSystem runner{{states}};
    AbilityStateEntity& master = factory.Create(asset.Id);
    // Capturing starts after Create, so the one line counted below comes from running the graph.
    Platform::LogCapture log;
    runner.Execute();
    AbilityStateEntity& state = *GetEntityWithId(states, master.target().Id);
    AbilityStateComponentEntity& condition = *GetEntityWithId(components, state.components().Array->front());
    EXPECT_FALSE(condition.hasText()) << "its message is not read";
    EXPECT_TRUE(condition.isComplete());
    EXPECT_FALSE(condition.isFailed());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("Condition.Log"), std::string::npos);
}

} // namespace AbilityComponentKindsTest
