// Ability graphs authored as JSON: read, installed with the shipped kinds, built and stepped; and
// the authored mistakes the reader refuses.

#include "ai/abilities/AbilitiesDatabaseAssetReader.h"
#include "ai/abilities/AbilityComponentKinds.h"
#include "ai/abilities/AbilityUidGenerator.h"
#include "platform/core/Exception.h"
#include "platform/di/Container.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <string>

namespace AbilitiesDatabaseAssetReaderTest {

using namespace Ecs::Abilities;

// A wind-up that waits half a second of real time then says so, and leaves by the wait's port
// for a strike that logs and carries a variable.
constexpr const char* Authored = R"({
  "Abilities": [{
    "Id": "Ability.Lunge",
    "States": [
      {"Name": "Start", "Uid": 10, "StateId": "Start", "Position": {"x": -120, "y": 0},
       "Connections": [{"Name": "start", "Direction": 1, "Parent": 10, "Id": 11, "Connections": [21]}]},
      {"Name": "Windup", "Uid": 20, "StateId": "State", "Execution": 1,
       "Connections": [{"Name": "in", "Direction": 0, "Parent": 20, "Id": 21},
                       {"Name": "onComplete", "Direction": 1, "Parent": 20, "Id": 22},
                       {"Name": "onWaitComplete", "Direction": 1, "Parent": 100, "Id": 101, "Connections": [31]}]},
      {"Name": "Strike", "Uid": 30, "StateId": "State", "Execution": 0,
       "Connections": [{"Name": "in", "Direction": 0, "Parent": 30, "Id": 31}]}
    ],
    "Components": [
      {"Name": "windup", "ComponentId": "Wait", "Uid": 100, "Parent": 20, "Json": "{\"Delay\": 0.5}"},
      {"Name": "say", "ComponentId": "Log", "Uid": 110, "Parent": 20, "Json": "{\"Message\": \"swing\"}"},
      {"Name": "hit", "ComponentId": "Log", "Uid": 120, "Parent": 30},
      {"Name": "power", "ComponentId": "Variables", "Uid": 130, "Parent": 30,
       "Json": "{\"Variables\": [{\"Name\": \"power\", \"Type\": 1, \"Number\": 3}]}"}
    ]
  }],
  "NodeFormats": [{"Id": "State", "Ports": [
    {"Uid": 1, "Parent": 0, "Name": "in", "Label": "In", "Direction": 0, "Orientation": 0, "Capacity": 1,
     "Color": {"r": 1, "g": 0.5, "b": 0}}
  ]}]
})";

// The uid generator is static, so it keeps its state between tests; resetting it first keeps the
// uids one test registers from reaching the next.
struct Reader : ::testing::Test {
    void SetUp() override { AbilityUidGenerator::Reset(); }
};

// Follows one graph from its JSON to its last step: the parsed data is checked first, then the
// graph is built through the container and stepped by hand with a clock the test sets.
TEST_F(Reader, AnAuthoredGraphIsInstalledBuiltAndSteppedOverRealTime) {
    AbilitiesDatabaseAsset database = ReadAbilitiesDatabaseAsset("lunge.json", Authored);
    ASSERT_EQ(database.Abilities.size(), 1u);
    const AbilityAsset& lunge = database.Get(AbilityId("Ability.Lunge"));
    EXPECT_EQ(lunge.GetState(10).Position.x, -120.0f);
    // Port 101 names component 100 as its parent but is listed under node 20, so the lookup must
    // go by the node that lists the port.
    EXPECT_EQ(lunge.GetStateWithPort(101).Uid, 20);
    // Components 120 and 130 both name node 30 as their parent.
    EXPECT_EQ(lunge.GetComponentsFor(30).size(), 2u);
    const PortData& in = database.GetNodeFormat("State").Ports.at(0);
    EXPECT_EQ(in.Capacity, EPortCapacity::Multi);
    EXPECT_EQ(in.Color, (Platform::Color{1.0f, 0.5f, 0.0f, 1.0f})) << "alpha is opaque when not given";

    AbilityStateContext states;
    AbilityStateComponentContext components;
    // The lookups by id below go through these indices, so they are set up before any entity is
    // created.
    states.InitializeEntityIndices();
    components.InitializeEntityIndices();
    Platform::Engine::EngineTime time;
    Platform::Di::Container container{"Scene"};
    container.BindInstance(states);
    container.BindInstance(components);
    // Bound under the interface as well, so what is built here reads the time this test sets.
    container.BindInstance(time).As<Platform::Engine::ITime>();
    container.BindInstance(database);
    AbilityInstaller().InstallBindings(container);
    container.Build();
    AbilityStateEntity& master = container.Resolve<AbilityFactory>().Create(AbilityId("Ability.Lunge"));
    AbilityExecuteSystem& runner = container.Resolve<AbilityExecuteSystem>();
    // The master's target is the state entity now current; its editor id is the uid authored in
    // the JSON, which lets the test compare with 20 and 30.
    const auto editorUid = [&] { return GetEntityWithId(states, master.target().Id)->abilityEditorId().Id; };
    // The largest uid in the asset is 130, on the variables component, so the next one handed out
    // must be at least 131.
    EXPECT_GE(AbilityUidGenerator::GetUid(), 131) << "the asset's uids are registered";

    // The wait begins in this first step, at 2.0. At 2.5 exactly 0.5 has passed, which is not yet
    // more than the delay; at 2.6 it is, and the graph moves on. 2.0, 2.5 and 0.5 are exact in
    // binary, so the boundary check does not hang on rounding.
    time.SetRealtimeSinceStartup(2.0);
    runner.Execute();
    time.SetRealtimeSinceStartup(2.5);
    runner.Execute();
    EXPECT_EQ(editorUid(), 20) << "exactly the delay is not yet past it";
    time.SetRealtimeSinceStartup(2.6);
    runner.Execute();
    ASSERT_EQ(editorUid(), 30) << "the wait's port leads on once the sequence has run";
    // The front of the master's list is the wind-up, although the Start node is authored before
    // it.
    AbilityStateEntity& windup = *GetEntityWithId(states, master.states().Array->front());
    for (const InstanceId& id : *windup.components().Array) {
        EXPECT_TRUE(GetEntityWithId(components, id)->isComplete());
        EXPECT_FALSE(GetEntityWithId(components, id)->isFailed());
    }
    // Components keep their authored order, so index 1 is the log that follows the wait.
    EXPECT_EQ(GetEntityWithId(components, (*windup.components().Array)[1])->text().Value, "swing");

    // One more step runs the strike. Its log has no Json at all and must still complete, and with
    // no outgoing port the state ends at None.
    runner.Execute();
    AbilityStateEntity& strike = *GetEntityWithId(states, master.target().Id);
    EXPECT_EQ(strike.currentAbilityState().Value, EAbilityState::None) << "done, with nowhere to go";
    for (const InstanceId& id : *strike.components().Array) EXPECT_TRUE(GetEntityWithId(components, id)->isComplete());
}

// Each case breaks one thing, and the error text must contain the given fragment, so the wording
// is part of what is tested.
TEST_F(Reader, AuthoredMistakesAreRefusedNamingThePlace) {
    struct Case {
        const char* json;
        const char* says;
    };
    // The first case is cut off in mid-array and is checked only for the file name. Execution 2
    // lies just past the 0 and 1 used in the graph above, and 4294967296 is 2 to the power 32, one
    // more than 32 bits can hold.
    const Case cases[] = {
        {R"({"Abilities": [)", "bad.json"},
        {R"({"Abilities": [{"Id": "A", "Id": "B"}]})", "duplicate key"},
        {R"([])", "the top level is not an object"},
        {R"({"Abilities": [{"States": []}]})", "\"Id\" is missing"},
        {R"({"Abilities": [{"Id": "A", "States": [{"Uid": 10}]}]})", "node 10: \"StateId\" is missing"},
        {R"({"Abilities": [{"Id": "A", "States": [{"Uid": 10, "StateId": "S", "Execution": 2}]}]})",
         "\"Execution\" 2 is out of range"},
        {R"({"Abilities": [{"Id": "A", "States": [{"Uid": 10, "StateId": "S"}, {"Uid": 10, "StateId": "S"}]}]})",
         "node uid 10 is given twice"},
        {R"({"Abilities": [{"Id": "A", "States": [{"Uid": 10, "StateId": "S", "Connections": [
            {"Name": "a", "Parent": 10, "Id": 11}, {"Name": "b", "Parent": 10, "Id": 11}]}]}]})",
         "port uid 11 is given twice"},
        {R"({"Abilities": [{"Id": "A", "States": [{"Uid": 10, "StateId": "S", "Connections": [
            {"Name": "a", "Parent": 10, "Id": 11, "Connections": ["12"]}]}]}]})",
         "\"Connections\" is not a whole number"},
        {R"({"Abilities": [{"Id": "A", "States": [{"Uid": 4294967296, "StateId": "S"}]}]})", "\"Uid\" is out of range"},
        {R"({"Abilities": [{"Id": "A", "Components": [{"ComponentId": "Wait", "Uid": 5, "Parent": 1, "Json": {}}]}]})",
         "component 5: \"Json\" is not a string"},
        {R"({"NodeFormats": [{"Id": "N", "Ports": [{"Uid": 1, "Parent": 0, "Name": "p", "Capacity": -1}]}]})",
         "\"Capacity\" -1 is out of range"},
    };
    for (const Case& c : cases) {
        // Caught by hand because the message is needed; an exception of another type is not caught
        // here and fails the test.
        try {
            (void)ReadAbilitiesDatabaseAsset("bad.json", c.json);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "read: " << c.json;
        } catch (const Platform::DataException& error) {
            EXPECT_NE(error.Message().find(c.says), std::string::npos) << error.Message();
        }
    }
}

// Both top-level sections may be left out. Asking for an ability that is not there throws, so a
// caller never gets an empty graph in its place.
TEST_F(Reader, AnEmptyDocumentHoldsNoGraph) {
    const AbilitiesDatabaseAsset database = ReadAbilitiesDatabaseAsset("empty.json", "{}");
    EXPECT_TRUE(database.Abilities.empty());
    EXPECT_THROW((void)database.Get(AbilityId("Ability.Lunge")), Platform::DataException);
}

} // namespace AbilitiesDatabaseAssetReaderTest
