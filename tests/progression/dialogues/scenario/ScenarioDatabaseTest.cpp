/*
 * Parses scenario tables against a small set of blueprints, then works on the blackboard and
 * triggers of a bare brain. The first fixture loads one scenario machine and one creature machine,
 * and its tests check that rows are kept in order, found by id and refused with a message that
 * names the problem. The second fixture creates a brain with no blueprint and calls
 * ScenarioFsmContextExtensions on it directly. Its collectors show which writes notify listeners
 * and which do not.
 */
#include "progression/dialogues/scenario/ScenarioWorld.h"

#include "ecs/ScenarioFsm/ScenarioFsmMatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ScenarioTests {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* Machine =
    R"({"Root": 1, "Type": "Scenario", "States": [{"Kind": "Idle", "Id": 1, "Name": "A"}]})";
// A valid machine of type AI. It loads beside the scenario machine, so a row that names it is
// refused for its type and not because the name is missing.
constexpr const char* Creature = R"({"Root": 1, "Type": "AI", "States": [{"Kind": "Log", "Id": 1}]})";

class ScenarioDatabaseTest : public ::testing::Test {
protected:
    ScenarioDatabaseTest() {
        // Registered before Parse, which needs the readers to turn the JSON into blueprints.
        Ecs::Fsm::RegisterFrameworkReaders(world.readers);
        blueprints = world.Parse({{"Scenario.One", Machine}, {"Creature", Creature}});
    }

    // The file name is passed only to appear in error messages; no file is read. Blueprint names
    // in the text are looked up in the table the constructor loaded.
    std::unique_ptr<ScenarioDatabase> Parse(const std::string& text) {
        return ScenarioDatabase::Parse(text, "scenarios.json", *blueprints);
    }

    ScenarioWorld world;
    std::unique_ptr<Ecs::Fsm::FsmBlueprintsDatabase> blueprints;
};

TEST_F(ScenarioDatabaseTest, RowsKeepTheirOrderAndGetGivesTheRowOfAnId) {
    auto database = Parse(R"({"Scenarios": [
        {"Id": "Tutorial", "Type": "SituationalTutorial", "Blueprint": "Scenario.One", "Locations": ["Base", "City"],
         "IsOneTime": true, "DisableArrowsInActiveState": true},
        {"Id": "Bot", "Type": "PlayerBot", "Blueprint": "Scenario.One", "RequireForestVisit": true},
        {"Id": "Offer", "Type": "SituationalOffer", "Blueprint": "Scenario.One"}]})");
    // An ASSERT, since Scenarios[0] is indexed below.
    ASSERT_EQ(database->Scenarios.size(), 3u);
    const Scenario& first = database->Get(ScenarioId("Tutorial"));
    // Same address: Get hands out the stored row and not a copy, so the reference is good only as
    // long as the database lives.
    EXPECT_EQ(&first, &database->Scenarios[0]);
    EXPECT_EQ(first.Type, EScenarioType::SituationalTutorial);
    EXPECT_THAT(first.Locations, ElementsAre(Plan::LocationId("Base"), Plan::LocationId("City")));
    EXPECT_TRUE(first.IsOneTime);
    EXPECT_TRUE(first.DisableArrowsInActiveState);
    // A flag the row leaves out reads as false; the Bot row, which sets it, reads true.
    EXPECT_FALSE(first.RequireForestVisit);
    EXPECT_EQ(first.Blueprint, blueprints->Find("Scenario.One"));
    EXPECT_TRUE(database->Get(ScenarioId("Bot")).RequireForestVisit);
}

TEST_F(ScenarioDatabaseTest, GetOfAMissThrowsNamingTheId) {
    // An empty table parses without error; the miss shows only when Get is called.
    auto database = Parse(R"({"Scenarios": []})");
    try {
        (void)database->Get(ScenarioId("Nowhere"));
        FAIL() << "no throw";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Scenario with ScenarioId [Nowhere] not found!");
    }
}

TEST_F(ScenarioDatabaseTest, ABlueprintMustBeAScenarioMachineOfTheTable) {
    struct Row {
        const char* text;
        const char* says;
    };
    // Each row has one flaw and is otherwise well formed, so the message can come only from that
    // flaw. In the last one the two rows differ in type, yet the repeated id T alone is enough to
    // refuse the table.
    for (const Row& row : {
             Row{R"({"Scenarios": [{"Id": "T", "Type": "PlayerBot", "Blueprint": "Missing"}]})",
                 "no state machine is named \"Missing\""},
             Row{R"({"Scenarios": [{"Id": "T", "Type": "PlayerBot", "Blueprint": "Creature"}]})",
                 "\"Creature\" is no scenario machine"},
             Row{R"({"Scenarios": [{"Id": "T", "Type": "Nothing", "Blueprint": "Scenario.One"}]})", "Type"},
             Row{R"({"Scenarios": [{"Id": "", "Type": "PlayerBot", "Blueprint": "Scenario.One"}]})", "an empty id"},
             Row{R"({"Scenarios": [{"Id": "T", "Type": "PlayerBot", "Blueprint": "Scenario.One", "Extra": 1}]})",
                 "Extra"},
             // Get gives the first row of an id: a second one would never run.
             Row{R"({"Scenarios": [{"Id": "T", "Type": "PlayerBot", "Blueprint": "Scenario.One"},
                                   {"Id": "T", "Type": "SituationalOffer", "Blueprint": "Scenario.One"}]})",
                 "field \"Scenarios[1].Id\": duplicate id, first in row [0]"},
         }) {
        try {
            Parse(row.text);
            // ADD_FAILURE does not leave the function as FAIL would, so the remaining rows are
            // still tried.
            ADD_FAILURE() << "no throw: " << row.text;
        } catch (const Platform::DataException& error) {
            EXPECT_THAT(error.what(), HasSubstr("scenarios.json")) << row.text;
            EXPECT_THAT(error.what(), HasSubstr(row.says)) << row.text;
        }
    }
}

class BlackboardTest : public ::testing::Test {
protected:
    BlackboardTest() : brain(ScenarioFsmContextExtensions::Create(world.brains)) {}

    // Must stay declared before brain: members are initialised in declaration order, and brain is
    // created from world.brains.
    ScenarioWorld world;
    ScenarioFsmEntity& brain;
};

TEST_F(BlackboardTest, AddTriggerAppendsDuplicatesAndWakesNothing) {
    auto collector = world.brains.CreateCollector(ScenarioFsmMatcher::TransitionTriggers());
    // Starts the collector empty, so the zero below speaks for the two AddTrigger calls alone.
    collector->ClearCollectedEntities();
    ScenarioFsmContextExtensions::AddTrigger(brain, "Ability.Success");
    ScenarioFsmContextExtensions::AddTrigger(brain, "Ability.Success");
    EXPECT_THAT(brain.transitionTriggers().List, ElementsAre("Ability.Success", "Ability.Success"));
    // Unlike the blackboard writers in the next test, AddTrigger raises no event. Code that waits
    // on a collector for this component will not notice a new trigger.
    EXPECT_EQ(collector->count(), 0);
}

TEST_F(BlackboardTest, EveryWriterReplacesTheComponentEvenWithTheSameValue) {
    ScenarioFsmContextExtensions::SetBlackboardValue(brain, "SpawnGroup", std::string("Bots"));
    // Created after the first write, so only the second write, with the equal value, can be
    // counted.
    auto collector = world.brains.CreateCollector(ScenarioFsmMatcher::ScenarioBlackboard());
    ScenarioFsmContextExtensions::SetBlackboardValue(brain, "SpawnGroup", std::string("Bots"));
    EXPECT_EQ(collector->count(), 1) << "an equal value still fires";
    // Cleared between the steps so that each count of 1 belongs to the single call before it; an
    // entity left over from an earlier step would hide a writer that stays silent.
    collector->ClearCollectedEntities();
    // Removing a key that was never set still replaces the component and fires.
    ScenarioFsmContextExtensions::RemoveBlackboardValue(brain, "Missing");
    EXPECT_EQ(collector->count(), 1);
    collector->ClearCollectedEntities();
    ScenarioFsmContextExtensions::ClearBlackboard(brain);
    EXPECT_EQ(collector->count(), 1);
    EXPECT_FALSE(ScenarioFsmContextExtensions::BlackboardContains(brain, "SpawnGroup"));
}

TEST_F(BlackboardTest, FindGivesTheDefaultWhereGetFailsWithItsMessage) {
    // A missing key gives the value-initialised result of the type asked for: 0.0 for a double, an
    // empty string for a string.
    EXPECT_EQ(ScenarioFsmContextExtensions::FindBlackboardValue<double>(brain, "Kills"), 0.0);
    EXPECT_EQ(ScenarioFsmContextExtensions::FindBlackboardValue<std::string>(brain, "Kills"), "");
    try {
        (void)ScenarioFsmContextExtensions::GetBlackboardValue<double>(brain, "Kills");
        FAIL() << "no throw";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Value with key: 'Kills' is not in the blackboard!");
    }
    ScenarioFsmContextExtensions::SetBlackboardValue(brain, "Kills", 3.0);
    EXPECT_EQ(ScenarioFsmContextExtensions::GetBlackboardValue<double>(brain, "Kills"), 3.0);
    ScenarioFsmContextExtensions::SetBlackboardValue(brain, "BotId", ::InstanceId(7));
    EXPECT_EQ(ScenarioFsmContextExtensions::GetBlackboardValue<::InstanceId>(brain, "BotId"), ::InstanceId(7));
}

TEST_F(BlackboardTest, AValueOfAnotherKindThrowsNamingTheKeyAndBothKinds) {
    ScenarioFsmContextExtensions::SetBlackboardValue(brain, "Kills", 3.0);
    // Both reads must fail alike. Find falls back to its default only when the key is missing; a
    // stored 3.0 asked for as bool is an error there too.
    for (bool find : {false, true}) {
        try {
            if (find)
                (void)ScenarioFsmContextExtensions::FindBlackboardValue<bool>(brain, "Kills");
            else
                (void)ScenarioFsmContextExtensions::GetBlackboardValue<bool>(brain, "Kills");
            ADD_FAILURE() << "no throw";
        } catch (const Platform::Exception& error) {
            EXPECT_STREQ(error.what(), "The blackboard value with key: 'Kills' is a double, not a bool!");
        }
    }
}

// The search needs both the right type and the active mark. The fixture's brain is active but an
// offer, and waiting is a tutorial but inactive, so the first search gives null; the third brain
// meets both and is found past the other two.
TEST_F(BlackboardTest, FindActiveSituationalTutorialSkipsOtherTypesAndInactiveTutorials) {
    brain.AddScenarioType(EScenarioType::SituationalOffer);
    brain.isActiveState(true);
    ScenarioFsmEntity& waiting = ScenarioFsmContextExtensions::Create(world.brains);
    waiting.AddScenarioType(EScenarioType::SituationalTutorial);
    EXPECT_EQ(ScenarioFsmContextExtensions::FindActiveSituationalTutorial(world.brains), nullptr);
    ScenarioFsmEntity& active = ScenarioFsmContextExtensions::Create(world.brains);
    active.AddScenarioType(EScenarioType::SituationalTutorial);
    active.isActiveState(true);
    EXPECT_EQ(ScenarioFsmContextExtensions::FindActiveSituationalTutorial(world.brains), &active);
}

TEST_F(BlackboardTest, PooledEntitiesAreASnapshotOfTheGroup) {
    auto& group = world.brains.GetGroup(ScenarioFsmMatcher::TransitionTriggers());
    // The list is filled here, before the second brain exists. That brain then joins the live
    // group, but the list still holds only the first, so a loop over it is not disturbed by
    // entities created meanwhile.
    ScenarioFsmPooledList::Scope list(ScenarioFsmContextExtensions::GetPooledEntities(group));
    ScenarioFsmContextExtensions::Create(world.brains);
    EXPECT_THAT(list.List(), ElementsAre(&brain));
}

} // namespace
} // namespace ScenarioTests
