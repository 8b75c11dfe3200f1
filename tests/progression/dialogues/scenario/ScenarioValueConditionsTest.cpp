// The scenario conditions on the brain's state, blackboard, variables, the timelines' notifications
// and the statistics, each read from a blueprint.

#include "ConditionWorld.h"

#include "ai/fsm/keys/Scenario/TimelineNotification.h"
#include "progression/dialogues/scenario/ScenarioFsmContextExtensions.h"
#include "progression/dialogues/scenario/conditions/ValueConditions.h"

#include <gtest/gtest.h>

#include <memory>

namespace ScenarioConditionTests {
namespace {

using W = ConditionWorld;

// The first call adds the notification component and later calls only append. A brain whose test
// never calls this therefore has no component at all, which is the state the "no receiver linked"
// row relies on. Notify("Wait") then Notify("Go") leaves two entries in that order.
void Notify(W& w, const std::string& marker) {
    if (!w.brain.hasTimelineNotification()) w.brain.AddTimelineNotification({}, {});
    w.brain.timelineNotification().Notifications.push_back(
        {std::make_shared<TimelineMarkerNotification>(Platform::Anim::SequenceMarker{1.0f, marker}), {}});
}

// Returns the fields without the outer braces, in the same form as the other table rows. Callers
// that pass the text straight to Ask or Condition add "{" and "}" themselves. The type name is
// pasted in unchecked, so a name the reader does not know can be tried too.
std::string Compare(const char* type) {
    return std::string(R"("Kind": "CompareDoubleValueCondition", "_value": {"Variable": "A"},)") +
           R"( "_other": {"Variable": "B"}, "_compare": ")" + type + "\"";
}

// The numbers are captured by value because the setup runs after this function has returned. A is
// the left operand and B the right one, so Values(1.0, 2.0) with LessThan asks whether 1 < 2.
std::function<void(W&)> Values(double a, double b) {
    return [a, b](W& w) {
        w.Variable("A", a);
        w.Variable("B", b);
    };
}

// The start goes under the same blackboard key that the pause row names in "_startAtVariable". The
// elapsed time is now minus start: 12.5 - 10 = 2.5 seconds.
void StartedAt(W& w, float start, double now) {
    ScenarioFsmContextExtensions::SetBlackboardValue(w.brain, "StartAt", start);
    w.time.SetRealtimeSinceStartup(now);
}

// A row holds a label, the condition's fields, a setup for the world (nullptr leaves it untouched)
// and the expected answer. The comparison rows pin a tolerance: values 0.0005 apart count as equal
// and values 0.002 apart do not, so a change to the tolerance must stay between those two.
TEST(ScenarioValueConditionsTest, EachConditionAnswersItsTable) {
    // The duration has to be exceeded, not just reached: 12.0 - 10 is exactly 2 and still answers
    // false. The times used are exact in float and double, so rounding cannot tip the boundary
    // row.
    constexpr const char* Pause = R"("Kind": "PauseCondition", "_startAtVariable": "StartAt", "_duration": 2)";
    RunTable({
        {"always", R"("Kind": "AlwaysCondition")", nullptr, true, false},
        {"in the active phase", R"("Kind": "ActiveStateCondition")", [](W& w) { w.brain.isActiveState(true); }, true},
        {"before it", R"("Kind": "ActiveStateCondition")", nullptr, false},
        {"2.5 s after the start", Pause, [](W& w) { StartedAt(w, 10.0f, 12.5); }, true},
        {"exactly 2 s after", Pause, [](W& w) { StartedAt(w, 10.0f, 12.0); }, false},
        {"1 s after", Pause, [](W& w) { StartedAt(w, 10.0f, 11.0); }, false},
        {"the marker received", R"("Kind": "TimelineNotificationsRecievedCondition", "Name": "Go")",
         [](W& w) {
             // The unrelated marker goes in first, so the condition has to search the list and not
             // just look at its first entry.
             Notify(w, "Wait");
             Notify(w, "Go");
         },
         true, false},
        {"another marker only", R"("Kind": "TimelineNotificationsRecievedCondition", "Name": "Go")",
         [](W& w) { Notify(w, "Wait"); }, false, false},
        {"no receiver linked", R"("Kind": "TimelineNotificationsRecievedCondition", "Name": "Go")", nullptr, false,
         false},
        {"1.0 Equal 1.0005", Compare("Equal"), Values(1.0, 1.0005), true, false},
        {"1.0 Equal 1.002", Compare("Equal"), Values(1.0, 1.002), false, false},
        {"1.0 NotEqual 1.002", Compare("NotEqual"), Values(1.0, 1.002), true, false},
        {"1.0 NotEqual 1.0005", Compare("NotEqual"), Values(1.0, 1.0005), false, false},
        {"1 LessThan 2", Compare("LessThan"), Values(1.0, 2.0), true, false},
        {"2 LessThan 2", Compare("LessThan"), Values(2.0, 2.0), false, false},
        {"2 LessThanOrEqual 2", Compare("LessThanOrEqual"), Values(2.0, 2.0), true, false},
        {"2 GreaterThan 2", Compare("GreaterThan"), Values(2.0, 2.0), false, false},
        {"2 GreaterThanOrEqual 2", Compare("GreaterThanOrEqual"), Values(2.0, 2.0), true, false},
        {"5 kills GreaterOrEqual 5",
         R"("Kind": "CheckStatisticsCondition", "_statisticsKey": "Kills", "_condition": "GreaterOrEqual",)"
         R"( "_comparedValue": 5)",
         [](W& w) { w.statistics.IncrementValue("Kills", 5.0); }, true, false},
        {"no kills GreaterOrEqual 5",
         R"("Kind": "CheckStatisticsCondition", "_statisticsKey": "Kills", "_condition": "GreaterOrEqual",)"
         R"( "_comparedValue": 5)",
         nullptr, false, false},
        {"grown with nothing kept", R"("Kind": "StatisticsIncreasedCondition", "_statisticsKey": "Kills")",
         [](W& w) { w.statistics.IncrementValue("Kills", 1.0); }, true},
        {"nothing counted, nothing kept", R"("Kind": "StatisticsIncreasedCondition", "_statisticsKey": "Kills")",
         nullptr, false},
        {"as kept", R"("Kind": "StatisticsIncreasedCondition", "_statisticsKey": "Kills")",
         [](W& w) {
             // Counted 5 against kept 5 is no increase. The kept value lives on the blackboard
             // under the statistic's own key, as a double.
             w.statistics.IncrementValue("Kills", 5.0);
             ScenarioFsmContextExtensions::SetBlackboardValue(w.brain, "Kills", 5.0);
         },
         false},
        {"grown since kept", R"("Kind": "StatisticsIncreasedCondition", "_statisticsKey": "Kills")",
         [](W& w) {
             // 6 counted against 5 kept is growth. With nothing kept, a single count is already
             // enough, as the earlier row shows.
             w.statistics.IncrementValue("Kills", 6.0);
             ScenarioFsmContextExtensions::SetBlackboardValue(w.brain, "Kills", 5.0);
         },
         true},
    });
}

TEST(ScenarioValueConditionsTest, AReceivedMarkerIsClearedUnlessTheAssetKeepsIt) {
    ConditionWorld world;
    Notify(world, "Go");
    // Leaves out "ClearAfterSuccess", so this one also pins the default, which is to clear.
    const auto clearing = world.Condition(R"({"Kind": "TimelineNotificationsRecievedCondition", "Name": "Go"})");
    const auto keeping = world.Condition(
        R"({"Kind": "TimelineNotificationsRecievedCondition", "Name": "Go", "ClearAfterSuccess": false})");
    // The keeping condition is asked first and twice, since one success of the clearing one would
    // empty the list and leave it nothing to find.
    EXPECT_TRUE(keeping->Check(world.brain, world.state, nullptr));
    EXPECT_TRUE(keeping->Check(world.brain, world.state, nullptr));
    EXPECT_EQ(world.brain.timelineNotification().Notifications.size(), 1u);
    EXPECT_TRUE(clearing->Check(world.brain, world.state, nullptr));
    EXPECT_TRUE(world.brain.timelineNotification().Notifications.empty());
    // The component is still there with an empty list, a different case from a brain that never
    // had one. Both answer false.
    EXPECT_FALSE(clearing->Check(world.brain, world.state, nullptr));
    // A marker that arrives after the clearing is accepted again, so the earlier success does not
    // use up the condition.
    Notify(world, "Go");
    EXPECT_TRUE(clearing->Check(world.brain, world.state, nullptr));
}

TEST(ScenarioValueConditionsTest, MissingBlackboardValuesAndBadCompareTypesThrow) {
    ConditionWorld world;
    // Nothing has stored "StartAt", and the condition throws instead of treating the missing start
    // as zero.
    EXPECT_THROW(world.Ask(R"({"Kind": "PauseCondition", "_startAtVariable": "StartAt", "_duration": 2})"),
                 Platform::Exception);
    // An undeclared variable is the brain's error.
    EXPECT_THROW(world.Ask("{" + Compare("Equal") + "}"), Platform::Exception);
    try {
        // The cast passes a number that no compare type has, which the blueprint text could not
        // do. A try block is used in place of EXPECT_THROW because the message is checked as well:
        // it must name the offending number.
        CompareDoubleValueCondition::Compare(static_cast<ECompareType>(6), 1.0, 1.0);
        // Without this line the test would pass silently if Compare returned normally.
        ADD_FAILURE() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("'type', 6"), std::string::npos) << error.what();
    }
    // An unknown type name fails while the blueprint is read, with a data exception, so the
    // condition is never built or asked.
    EXPECT_THROW(world.Condition("{" + Compare("Between") + "}"), Platform::DataException);
}

// A creature condition of the same class name.
class CreatureAlways final : public Ecs::Fsm::FsmTransitionCondition {};

TEST(ScenarioValueConditionsTest, AScenarioMachineReadsTheScenarioKindOfASharedClassName) {
    ConditionWorld world;
    Ecs::Fsm::RegisterFrameworkReaders(world.readers);
    // Registers a second reader under a name the scenario readers already use. The two must live
    // side by side in one registry, with the kind of machine being read deciding which applies.
    world.readers.Condition("AlwaysCondition",
                            [](Ecs::Fsm::FsmFieldsReading&) { return std::make_shared<CreatureAlways>(); });
    const auto condition = world.Condition(R"({"Kind": "AlwaysCondition"})");
    // Both classes answer to the same name in the text, so only the dynamic type shows which
    // reader was used.
    EXPECT_NE(dynamic_cast<const AlwaysCondition*>(condition.get()), nullptr);
    // The creature machine still finds its own.
    const auto creature = Ecs::Fsm::FsmBlueprintsDatabase::Parse(
        {{"Creature", R"({"Root": 1, "States": [{"Id": 1, "Kind": "Log", "Transitions": [{"To": 1,)"
                      R"( "Conditions": [{"Kind": "AlwaysCondition"}]}]}]})"}},
        world.readers);
    const auto& arrow = creature->Find("Creature")->States.front()->Transitions.front();
    EXPECT_NE(dynamic_cast<const CreatureAlways*>(arrow.Conditions.front().get()), nullptr);
}

} // namespace
} // namespace ScenarioConditionTests
