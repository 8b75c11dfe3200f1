/*
 * Runs scenario blueprints, written inline as JSON, through loading and building, then reads the
 * resulting brain and its state entities back. The usual path is world.Blueprint for the JSON,
 * world.Make for a scenario around it, and builder->Build for the brain. The tests cover the order
 * and sharing of transitions, the start state, variables, and how conditions are evaluated. They
 * also pin the failures: a bad node is refused at load, a failed build leaves nothing behind, and
 * a second build cannot start while one is open. Each test makes its own world, so no state passes
 * between them.
 */
#include "progression/dialogues/scenario/ScenarioWorld.h"

#include "ai/fsm/BlackboardValues.h"
#include "platform/core/LogSink.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ScenarioTests {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A, B and C are Idle states; Any stands first or last.
std::string AnyBlueprint(bool anyFirst) {
    const std::string any = R"({"Kind": "Any", "Id": 9, "Name": "Any", "Transitions": [{"To": 2}]})";
    // Only A has an arrow of its own, to C. Whatever B or C list after a build must therefore have
    // come from the Any node.
    const std::string rest = R"({"Kind": "Idle", "Id": 1, "Name": "A", "Transitions": [{"To": 3}]},
        {"Kind": "Idle", "Id": 2, "Name": "B"},
        {"Kind": "Idle", "Id": 3, "Name": "C"})";
    return R"({"Root": 1, "Type": "Scenario", "States": [)" + (anyFirst ? any + "," + rest : rest + "," + any) + "]}";
}

// The Any arrow is copied into the other states' lists at the position its node has in the States
// array. With Any first, A reads Any>B, C; with Any last, it reads C, Any>B. Position matters
// because the two orders give different lists for the same arrows.
TEST(ScenarioConstruction, AnyTransitionsStandWhereTheirNodeStands) {
    struct Row {
        bool anyFirst;
        std::vector<std::string> a;
    };
    for (const Row& row : {Row{true, {"Any>B", "C"}}, Row{false, {"C", "Any>B"}}}) {
        ScenarioWorld world;
        ScenarioFsmEntity& brain = world.builder->Build(world.Make(world.Blueprint(AnyBlueprint(row.anyFirst))));
        EXPECT_EQ(world.Transitions(brain, "A"), row.a) << row.anyFirst;
        // B is the destination of the Any arrow, so it gets no copy; a copy here would lead from B
        // to itself.
        EXPECT_THAT(world.Transitions(brain, "B"), IsEmpty()) << "no Any>B out of B";
        EXPECT_THAT(world.Transitions(brain, "C"), ElementsAre("Any>B"));
    }
}

TEST(ScenarioConstruction, CopiesOfOneFromAnyTransitionShareItsCondition) {
    ScenarioWorld world;
    ScenarioFsmEntity& brain = world.builder->Build(world.Make(world.Blueprint(AnyBlueprint(true))));
    // front() is the Any copy only because the blueprint puts Any first. With Any last, A's front
    // would be its own arrow to C and the comparison below would fail.
    const auto& a = world.StateNamed(brain, "A").scenarioFsmTransitions().List.front();
    const auto& c = world.StateNamed(brain, "C").scenarioFsmTransitions().List.front();
    // Addresses are compared, not results: two separate conditions that merely behave alike would
    // not pass.
    EXPECT_EQ(&a->Condition(), &c->Condition());
    EXPECT_TRUE(a->IsAny());
    EXPECT_EQ(a->Destination(), world.StateNamed(brain, "B").id().Value) << "the entity's id, not the blueprint's";
}

// A ends up with two arrows on the trigger Go, its own to C and the Any copy to B, while the table
// holds one entry per name. The later one replaces the earlier: Any first leaves C with IsAny
// false, Any last leaves B with IsAny true.
TEST(ScenarioConstruction, ASharedTriggerNameKeepsTheTransitionThatStandsLater) {
    for (bool anyFirst : {true, false}) {
        const std::string any = R"({"Kind": "Any", "Id": 9, "Transitions": [{"To": 2, "Trigger": "Go"}]})";
        const std::string a = R"({"Kind": "Idle", "Id": 1, "Name": "A", "Transitions": [{"To": 3, "Trigger": "Go"}]},
            {"Kind": "Idle", "Id": 2, "Name": "B"}, {"Kind": "Idle", "Id": 3, "Name": "C"})";
        ScenarioWorld world;
        auto blueprint = world.Blueprint(R"({"Root": 1, "Type": "Scenario", "States": [)" +
                                         (anyFirst ? any + "," + a : a + "," + any) + "]}");
        ScenarioFsmEntity& brain = world.builder->Build(world.Make(blueprint));
        const auto& triggers = world.StateNamed(brain, "A").scenarioFsmTriggerTransitions().Dictionary;
        // An ASSERT, so that an empty table ends the test before the result of Find is
        // dereferenced.
        ASSERT_EQ(triggers.Count(), 1u);
        EXPECT_EQ(world.NameOf((*triggers.Find("Go"))->Destination()), anyFirst ? "C" : "B") << anyFirst;
        EXPECT_EQ((*triggers.Find("Go"))->IsAny(), !anyFirst);
        // An arrow with a trigger goes into the trigger table only; the plain transition list
        // stays empty.
        EXPECT_THAT(world.Transitions(brain, "A"), IsEmpty());
    }
}

TEST(ScenarioConstruction, BuildMarksTheBrainAndEntersTheStartStateBeforeItReturns) {
    ScenarioWorld world;
    // Set before Build, which stamps the brain's start time from this clock. 12.5 is exact in
    // binary, so narrowing it to float loses nothing.
    world.time.SetRealtimeSinceStartup(12.5);
    // Root names the second node, so a builder that simply took the first state would end up in A
    // and fail below.
    auto blueprint = world.Blueprint(R"({"Root": 2, "Type": "Scenario", "States": [
        {"Kind": "Idle", "Id": 1, "Name": "A"}, {"Kind": "ArrowPointAt", "Id": 2, "Name": "Point"}]})");
    Scenario scenario = world.Make(blueprint, "Offer.Knife");
    scenario.Type = EScenarioType::SituationalOffer;
    scenario.IsOneTime = true;
    ScenarioFsmEntity& brain = world.builder->Build(scenario);

    // Nothing runs between Build and this line, so the Enter entry can only have been written
    // inside Build.
    EXPECT_THAT(world.journal.Take(), ElementsAre("Enter Point"));
    EXPECT_EQ(world.State(brain).stateName().Value, "Point");
    // Entering the start state does not count as a transition: there is no previous state and no
    // time of change.
    EXPECT_FALSE(brain.hasPreviousState());
    EXPECT_FALSE(world.State(brain).hasTransitionChangedAt());
    EXPECT_TRUE(brain.isHeadFsm());
    EXPECT_TRUE(brain.isActive());
    EXPECT_TRUE(brain.isOneTimeScenario());
    EXPECT_FALSE(brain.isDisableArrowsInActiveState());
    EXPECT_EQ(brain.scenarioId().Value, ScenarioId("Offer.Knife"));
    EXPECT_EQ(brain.scenarioType().Type, EScenarioType::SituationalOffer);
    EXPECT_FLOAT_EQ(brain.fsmStartTime().Timestamp, 12.5f);
    EXPECT_EQ(brain.scenarioBlackboard().Dictionary.Count(), 0u);
    EXPECT_THAT(brain.transitionTriggers().List, IsEmpty());
    EXPECT_EQ(brain.fsmBlueprint().Reference, blueprint);
    // Both nodes get an entity at build time, including A, which is never entered here.
    EXPECT_EQ(world.Count(world.states), 2);
    for (ScenarioFsmStateEntity* state : GetEntitiesWithParent(world.states, brain.id().Value)) {
        EXPECT_TRUE(state->hasScenarioFsmStateBlueprint());
        EXPECT_THAT(state->scenarioFsmTransitions().List, IsEmpty()) << "a blueprint without transitions";
    }
    EXPECT_EQ(world.StateNamed(brain, "Point").scenarioFsmStateBlueprint().Reference->Type(),
              EScenarioFsmState::ArrowPointAt);
}

TEST(ScenarioConstruction, ALaterVariableOfTheSameNameIsTheDeclaredOne) {
    ScenarioWorld world;
    // The reader for the kind Number has to be registered before the blueprint below, whose
    // variables use it.
    world.readers.Value("Number", [](Ecs::Fsm::FsmFieldsReading& reading) {
        double value = 0;
        reading.Fields().Required("Value", value);
        return std::make_shared<Ecs::Fsm::FloatBlackboardVariableValue>(value);
    });
    auto blueprint = world.Blueprint(R"({"Root": 1, "Type": "Scenario",
        "States": [{"Kind": "Idle", "Id": 1, "Name": "A"}],
        "Variables": [{"Name": "x", "Kind": "Number", "Value": 1}, {"Name": "y", "Kind": "Number", "Value": 2},
                      {"Name": "x", "Kind": "Number", "Value": 3}]})");
    ScenarioFsmEntity& brain = world.builder->Build(world.Make(blueprint));
    // Three declarations give two entries, because x occurs twice; its value is 3, from the last
    // one, not 1.
    EXPECT_EQ(brain.fsmVariables().Dictionary.Count(), 2u);
    EXPECT_EQ(std::get<double>(ScenarioFsmContextExtensions::GetVariable(brain, "x")), 3.0);
    EXPECT_THROW((void)ScenarioFsmContextExtensions::GetVariable(brain, "z"), Platform::Exception);
    EXPECT_EQ(ScenarioFsmContextExtensions::GetVariable<double>(brain, "y"), 2.0);
    // y holds a double, and a typed read does not convert it to bool but throws.
    EXPECT_THROW((void)ScenarioFsmContextExtensions::GetVariable<bool>(brain, "y"), Platform::Exception);
    // A stored kind reads the blackboard entry under its name once one is written.
    ScenarioFsmContextExtensions::SetVariable(brain, "y", 5.0);
    EXPECT_EQ(ScenarioFsmContextExtensions::GetVariable<double>(brain, "y"), 5.0);
    EXPECT_EQ(ScenarioFsmContextExtensions::GetBlackboardValue<double>(brain, "y"), 5.0);
}

// The Log node passes loading, so the failure comes from Build, when A, listed before it, is
// already a valid state. The test then checks that the error leaves no entities and no open build.
TEST(ScenarioConstruction, AKindWithoutAStateObjectLogsAndTheNextBuildSucceeds) {
    ScenarioWorld world;
    auto broken = world.Blueprint(R"({"Root": 1, "Type": "Scenario", "States": [
        {"Kind": "Idle", "Id": 1, "Name": "A"}, {"Kind": "Log", "Id": 2, "Name": "L"}]})",
                                  "Broken");
    Platform::LogCapture log;
    EXPECT_THROW(world.builder->Build(world.Make(broken)), Platform::Exception);
    // back() in the next line needs at least one captured line, hence ASSERT and not EXPECT.
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_THAT(log.Lines().back().text, HasSubstr("[ScenarioFsmStatesBuilder] Log not contained!"));
    EXPECT_EQ(world.Count(world.brains), 0) << "the failed build is taken apart";
    EXPECT_EQ(world.Count(world.states), 0);
    // Were the build still marked open, the next one would be refused, as
    // CreateWhileABuildIsOpenThrows shows.
    EXPECT_FALSE(world.statesBuilder->IsBuilding());

    ScenarioFsmEntity& brain = world.builder->Build(world.Make(world.Blueprint(AnyBlueprint(true))));
    EXPECT_EQ(world.State(brain).stateName().Value, "A");
}

TEST(ScenarioConstruction, CreateWhileABuildIsOpenThrows) {
    ScenarioWorld world;
    // Left open on purpose; both attempts below run into this unfinished build.
    world.statesBuilder->Create();
    try {
        world.statesBuilder->Create();
        FAIL() << "no throw";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Current data != null");
    }
    // The factory meets the same open build and throws too. Its failure must not close a build it
    // did not start, which the next line checks.
    EXPECT_THROW(world.factory->Create(world.Blueprint(AnyBlueprint(true))), Platform::Exception);
    EXPECT_TRUE(world.statesBuilder->IsBuilding()) << "the earlier caller's build is left alone";
}

TEST(ScenarioConstruction, ABlueprintConditionThatIsNoScenarioConditionIsRefusedAtLoad) {
    ScenarioWorld world;
    try {
        world.Parse({{"Tutorial", R"({"Root": 1, "Type": "Scenario", "States": [
            {"Kind": "Idle", "Id": 1, "Name": "A", "Transitions": [{"To": 2, "Conditions": [
                {"Kind": "Switch", "Switch": "x"}, {"Kind": "CreatureCondition"}]}]},
            {"Kind": "Idle", "Id": 2, "Name": "B"}]})"}});
        FAIL() << "no throw";
    } catch (const Platform::DataException& error) {
        // The node is named by its Id, the rest by zero-based position: Switch is Conditions[0],
        // so CreatureCondition is Conditions[1].
        EXPECT_THAT(error.what(), HasSubstr("Tutorial.json: node 1, Transitions[0], Conditions[1]"));
        EXPECT_THAT(error.what(), HasSubstr("\"CreatureCondition\" is no scenario condition"));
    }
    // The creature machine's kinds are not scenario kinds.
    EXPECT_THROW(world.Parse({{"T", R"({"Root": 1, "Type": "Scenario", "States": [{"Kind": "Patrol", "Id": 1}]})"}}),
                 Platform::DataException);
}

TEST(ScenarioConstruction, TheConditionOfAnArrowStopsAtItsFirstFalseEntry) {
    ScenarioWorld world;
    auto blueprint = world.Blueprint(R"({"Root": 1, "Type": "Scenario", "States": [
        {"Kind": "Idle", "Id": 1, "Name": "A", "Transitions": [
            {"To": 2, "Conditions": [{"Kind": "Switch", "Switch": "a"}, {"Kind": "Switch", "Switch": "b"}]},
            {"To": 2}]},
        {"Kind": "Idle", "Id": 2, "Name": "B"}]})");
    ScenarioFsmEntity& brain = world.builder->Build(world.Make(blueprint));
    ScenarioFsmStateEntity& a = world.StateNamed(brain, "A");
    // Both arrows lead to B and keep their blueprint order: list[0] has the conditions a and b,
    // list[1] has none.
    const auto& list = a.scenarioFsmTransitions().List;
    // b is left out of the map because its absence after Check is the sign that its condition was
    // not asked.
    world.journal.switches = {{"a", false}};
    EXPECT_FALSE(list[0]->Condition().Check(brain, a, nullptr));
    EXPECT_FALSE(world.journal.switches.contains("b")) << "the later entry is not asked";
    world.journal.switches = {{"a", true}, {"b", true}};
    EXPECT_TRUE(list[0]->Condition().Check(brain, a, nullptr));
    EXPECT_TRUE(list[1]->Condition().Check(brain, a, nullptr)) << "an empty list holds";
}

} // namespace
} // namespace ScenarioTests
