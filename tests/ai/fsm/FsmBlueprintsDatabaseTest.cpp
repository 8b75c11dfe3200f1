// Blueprints as content: what a file holds, how nodes name nested blueprints, the refusals that
// name the file and the node, and the shipped blueprints.

#include "FsmWorld.h"

#include "ai/fsm/states/NestedStateSettings.h"
#include "platform/core/LogSink.h"
#include "support/persistence/CaseName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace FsmTests {
namespace {

// Outer's first node points at Inner by its key and at Inner's node by the name "Rest", not by the
// id 5. Both texts go into one Parse call, so a blueprint can name another one of the same set.
TEST(FsmBlueprintsDatabaseTest, ReadsNodesArrowsConditionsAndNestedBlueprints) {
    FsmWorld world;
    auto database = world.Parse({{"Inner", R"({"Root": 5, "States": [{"Kind": "Idle", "Id": 5, "Name": "Rest"}]})"},
                                 {"Outer", R"({"Root": 1, "Type": "AI", "States": [
        {"Kind": "RunFsm", "Id": 1, "Name": "Nested",
         "Settings": {"Blueprint": "Inner", "State": "Rest", "ContinueAfterReturn": true},
         "Transitions": [{"To": 2, "Trigger": "Attacked",
                          "Conditions": [{"Kind": "FsmTransitionCondition", "Name": "Always"},
                                         {"Kind": "Switch", "Switch": "go"}]}]},
        {"Kind": "Log", "Id": 2, "Name": "Alert", "Settings": {"LogType": "Warning", "Message": "seen"}}]})"}});

    EXPECT_EQ(database->Find("Outer")->Root, 1u);
    // Names are matched with their case, and a name that is not found gives null instead of
    // throwing.
    EXPECT_EQ(database->Find("outer"), nullptr);
    EXPECT_EQ(database->Find("Missing"), nullptr);

    const auto& outer = *database->Find("Outer");
    // A cast to a reference throws when the node is of another kind, so a wrong settings type
    // fails here and not in the checks below. States keeps the order of the text: index 0 is node
    // 1, index 1 is node 2.
    const auto& nested = dynamic_cast<const RunFsmStateSettings&>(*outer.States[0]);
    // The nested name has been turned into a pointer to the very object Find returns, so a loaded
    // blueprint may not move or be copied while others refer to it.
    EXPECT_EQ(nested.Blueprint, database->Find("Inner"));
    EXPECT_EQ(nested.State, "Rest");
    EXPECT_TRUE(nested.ContinueAfterReturn);
    ASSERT_EQ(nested.Transitions.size(), 1u);
    EXPECT_TRUE(nested.Transitions[0].IsTrigger());
    // Asserted, because the next two lines index into the list.
    ASSERT_EQ(nested.Transitions[0].Conditions.size(), 2u);
    EXPECT_EQ(nested.Transitions[0].Conditions[0]->Name, "Always");
    // A condition that gives no "Name" takes its kind as its name.
    EXPECT_EQ(nested.Transitions[0].Conditions[1]->Name, "Switch");

    const auto& log = dynamic_cast<const LogStateSettings&>(*outer.States[1]);
    EXPECT_EQ(log.Name, "Alert");
    EXPECT_EQ(log.LogType, ELogType::Warning);
    EXPECT_EQ(log.Message, "seen");
}

// One row of the refusal table. states is the bare content of the "States" array and message the
// expected start of the error. root comes last with a default, so rows that don't care about the
// root can leave it out.
struct LoadError {
    std::string name;
    std::string states;
    std::string message;
    std::string root = "1";
};

class FsmBlueprintsLoadErrorTest : public testing::TestWithParam<LoadError> {};

TEST_P(FsmBlueprintsLoadErrorTest, NamesTheFileAndTheNode) {
    FsmWorld world;
    // Root is pasted as raw JSON, hence the string "3" gives the number 3. A row may hold two
    // nodes separated by a comma, since the brackets are added here.
    const std::string text = R"({"Root": )" + GetParam().root + R"(, "States": [)" + GetParam().states + "]}";
    try {
        // The valid second blueprint makes the error choose: it has to name Broken.json, which is
        // the key with the extension added.
        world.Parse({{"Broken", text}, {"Other", R"({"Root": 1, "States": [{"Kind": "Idle", "Id": 1}]})"}});
        FAIL() << "the blueprint was accepted";
    } catch (const Platform::DataException& error) {
        // Position 0 means the error has to begin with the expected text, while more may follow
        // it.
        EXPECT_EQ(std::string(error.what()).find(GetParam().message), 0u) << error.what();
    }
}

// The place in a message narrows as far as it can: file, node id, then the path into the node with
// indices from zero. In RootIsNoNode the id is the root's own 3, although the only node is 1. A
// condition that is {} and one that is null are refused with the same words.
INSTANTIATE_TEST_SUITE_P(
    Files, FsmBlueprintsLoadErrorTest,
    testing::Values(
        LoadError{"UnknownKind", R"({"Kind": "Dance", "Id": 1})",
                  R"(Broken.json: node 1, field "Kind": unknown state kind "Dance")"},
        LoadError{"DuplicateId", R"({"Kind": "Idle", "Id": 1}, {"Kind": "Patrol", "Id": 1})",
                  "Broken.json: node 1: duplicate id"},
        LoadError{"ArrowToNoNode", R"({"Kind": "Idle", "Id": 1, "Transitions": [{"To": 4}]})",
                  "Broken.json: node 1: an arrow to node 4, which is not in the blueprint"},
        LoadError{"ArrowToTheAnyNode",
                  R"({"Kind": "Idle", "Id": 1, "Transitions": [{"To": 2}]}, {"Kind": "Any", "Id": 2})",
                  "Broken.json: node 1: an arrow to node 2, the any-state node"},
        LoadError{"RootIsNoNode", R"({"Kind": "Idle", "Id": 1})", "Broken.json: node 3: the root is not a state", "3"},
        LoadError{"RootIsTheAnyNode", R"({"Kind": "Any", "Id": 1})", "Broken.json: node 1: the root is not a state"},
        LoadError{"EmptyCondition", R"({"Kind": "Idle", "Id": 1, "Transitions": [{"To": 1, "Conditions": [{}]}]})",
                  "Broken.json: node 1, Transitions[0], Conditions[0]: empty condition"},
        LoadError{"NullCondition", R"({"Kind": "Idle", "Id": 1, "Transitions": [{"To": 1, "Conditions": [null]}]})",
                  "Broken.json: node 1, Transitions[0], Conditions[0]: empty condition"},
        LoadError{"UnknownCondition",
                  R"({"Kind": "Idle", "Id": 1, "Transitions": [{"To": 1, "Conditions": [{"Kind": "Moon"}]}]})",
                  R"(Broken.json: node 1, Transitions[0], Conditions[0], field "Kind": unknown condition "Moon")"},
        LoadError{"UnknownField", R"({"Kind": "Idle", "Id": 1, "Colour": "red"})",
                  R"(Broken.json: node 1, field "Colour": unknown field)"},
        LoadError{"NestedBlueprintMissing", R"({"Kind": "RunFsm", "Id": 1, "Settings": {"Blueprint": "Nowhere"}})",
                  R"(Broken.json: node 1, Settings: no state machine is named "Nowhere")"},
        LoadError{"RunsItself", R"({"Kind": "RunFsm", "Id": 1, "Settings": {"Blueprint": "Broken"}})",
                  R"(Broken.json: node 1, Settings: runs "Broken", which runs this state machine again)"}),
    Tests::Persistence::CaseName{});

// Neither blueprint runs itself directly, so the check has to follow A to B and back to A. Which
// of the two files the message names is left open; the exception type is all that counts.
TEST(FsmBlueprintsDatabaseTest, ACycleThroughAnotherBlueprintIsRefused) {
    FsmWorld world;
    EXPECT_THROW(
        world.Parse({{"A", R"({"Root": 1, "States": [{"Kind": "RunFsm", "Id": 1, "Settings": {"Blueprint": "B"}}]})"},
                     {"B", R"({"Root": 1, "States": [{"Kind": "RunFsm", "Id": 1, "Settings": {"Blueprint": "A"}}]})"}}),
        Platform::DataException);
}

// Streams don't throw by default, so a file that cannot be opened comes back as an empty string.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FsmBlueprintsDatabaseTest, TheShippedLookoutRaisesItsAlarmWhenAttackedAndCalmsDownOnSuccess) {
    FsmWorld world;
    // The creatures' blueprints name kinds of the NPC states; this framework reads the lookout's two.
    const std::filesystem::path folder = std::filesystem::path(VARNHOLT_CONTENT_DIR) / "fsm";
    auto database = FsmBlueprintsDatabase::Parse(
        {{"Lookout", ReadText(folder / "Lookout.json")}, {"LookoutAlarm", ReadText(folder / "LookoutAlarm.json")}},
        world.readers);
    ASSERT_NE(database->Find("Lookout"), nullptr);
    GameEntity& agent = world.Creature(1);
    // Captured before the lookout starts, so the counts at the end cover the whole run.
    Platform::LogCapture log;
    FsmEntity& lookout = world.Start(database->Find("Lookout"), agent);
    world.Frame();
    EXPECT_EQ(world.StateName(lookout), "Watch");

    FsmContextExtensions::AddTrigger(lookout, "Attacked");
    world.Frame();
    EXPECT_EQ(world.StateName(lookout), "Alarm");
    // The outer brain's state entity holds the id of the machine it runs. It is looked up while
    // Alarm is current, and the reference is kept to see what becomes of the nested machine later.
    FsmEntity& alarm = *GetEntityWithId(world.fsm, world.State(lookout).fsmId().Value);
    EXPECT_EQ(world.StateName(alarm), "Shout");
    world.Frame();
    EXPECT_EQ(world.StateName(alarm), "Search");
    // Shout warns on entry, on its one update and on leaving.
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 3u);

    // The word goes to the outer brain, not to the nested one, which is still in Search when the
    // lookout leaves Alarm.
    FsmContextExtensions::AddTrigger(lookout, "Success");
    world.Frame();
    EXPECT_EQ(world.StateName(lookout), "Watch");
    // Leaving Alarm switches the nested machine off.
    EXPECT_FALSE(alarm.isActive());
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 0u);
}

} // namespace
} // namespace FsmTests
