// Reading conditions from blueprint files: every kind by its class name, the stored keys with their
// exact spelling, and the refusals that name the file and the node.

#include "ConditionsWorld.h"

#include "ai/fsm/ConditionTransition.h"
#include "ai/fsm/FsmBlueprintsDatabase.h"
#include "ai/npc/conditions/ConditionBase.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

namespace ConditionsTests {
namespace {

// Feeds condition texts through the blueprint readers and looks at what comes out: the class name
// and flag of a condition that loads, or the message of the exception when one does not. Refusal
// turns a load into a string, so success and failure can both be compared as text. A single
// condition is reported as the first of the first transition of node 1 in Test.json, which is the
// place the messages are searched for. The last test parses an arrow with several conditions and
// runs it on a creature.
class ConditionReadersTest : public testing::Test {
protected:
    // The message of the load's refusal, or "" when it loads.
    std::string Refusal(const std::string& condition) {
        // Only a DataException counts as a refusal. Another kind of exception passes through and
        // fails the test, so a crash in a reader is not mistaken for a proper message.
        try {
            world.Condition(condition);
        } catch (const Platform::DataException& error) {
            // The text is copied into the returned string here, before the exception and its
            // buffer go away.
            return error.what();
        }
        return {};
    }

    ConditionsWorld world;
};

// For each kind the test loads the bare form, the form with its flag and the form with the wrong
// flag. DeadCondition, for example, must load bare and with "_invert", and must refuse
// "_inverted".
TEST_F(ConditionReadersTest, EveryConditionKindIsReadByItsClassNameWithItsFlag) {
    struct Kind {
        const char* name;
        const char* flag; // "" for the kinds without one
    };
    // The loop knows just the kinds listed, so a new kind needs a row here with the exact spelling
    // of its flag.
    const Kind kinds[] = {
        {"AlwaysCondition", ""},
        {"AgentPauseCompleteCondition", "_invert"},
        {"AngryCondition", "_invert"},
        {"AngryOrHostileCondition", "_invert"},
        {"AttackingCondition", "_invert"},
        {"DeadCondition", "_invert"},
        {"DeadSeniorCondition", "_invert"},
        {"ExecutedCondition", "_invert"},
        {"HasAnimationWeaponCondition", "_invert"},
        {"HasBehaviourCondition", "_invert"},
        {"HasCapturerCondition", "_invert"},
        {"HasCommandsCondition", "_invert"},
        {"HasSeniorCondition", "_invert"},
        {"HasStartLongAnimationOnSpawnCondition", "_invert"},
        {"HasStealthCondition", "_invert"},
        {"HasVigilantTargetCondition", "_invert"},
        {"HostileCondition", "_invert"},
        {"NotSleepingOrWokeUpCondition", "_invert"},
        {"ReachedDestinationCondition", "_invert"},
        {"SeniorDeadCondition", "_invert"},
        {"SleepingCondition", "_invert"},
        {"SpawnPointSleepingCondition", "_invert"},
        {"VigilantCondition", "_invert"},
        {"WasStateEnteredCondition", "_invert"},
        {"FoundNoiseSourceCondition", "_inverted"},
        {"FoundTargetCondition", "_inverted"},
        {"HasFoundTargetIdCondition", "_inverted"},
        {"HasHostileOrVigilantTargetCondition", "_inverted"},
        {"HasSeniorAttackedCondition", "_inverted"},
        {"HasWaypointCondition", "_inverted"},
        {"InspectedNoiseSourceCondition", "_inverted"},
        {"OutOfSubordinateFightRadiusCondition", "_inverted"},
        {"SubordinateHasTargetToAttackCondition", "_inverted"},
        {"AnimationStatusCondition", "_invert"},
        {"ArenaCondition", "_invert"},
        {"CheckCurrentLocationCondition", "_invert"},
        {"FsmDurationCondition", "_invert"},
        {"HasOperateCondition", "_inverted"},
        {"HasStateCooldownCondition", "_inverted"},
        {"HealthCondition", ""},
        {"ImmobilizedCondition", "_invert"},
        {"IncidentActiveCondition", "_invert"},
        {"PathToTargetReachableCondition", "_invert"},
        {"PauseCondition", ""},
        {"PetStateDuringMutantAttackCondition", "_invert"},
        {"QuestActiveCondition", "_invert"},
        {"ReachableByRaycastCondition", "_invert"},
        {"ReachableByRaycastAtProvidedHeightCondition", "_invert"},
        {"TimeoutCondition", ""},
        {"WarinessCondition", ""},
        {"WokeUpCondition", "_invert"},
        {"IsHiddenForeverCondition", "_invert"},
        {"IsAttackPossibleCondition", "_invert"},
        {"IsInWeaponAttackRangeCondition", "_invert"},
        {"IsInFirearmAttackRangeCondition", "_invert"},
        {"IsTargetAliveCondition", "_invert"},
        {"IsTargetPlayerOrPetCondition", "_inverted"},
        {"IsNpcOnBaseCondition", "_invert"},
        {"QuestReadyToCompleteCondition", "_invert"},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // The closing brace is left off on purpose, so that a field can be added: the text ends
        // either in "}" or in something like ", "_invert": true}".
        const std::string plain = std::string(R"({"Kind": ")") + kind.name + "\"";
        auto condition = world.Condition(plain + "}");
        ASSERT_NE(condition, nullptr);
        EXPECT_EQ(condition->Name, kind.name);
        const std::string flag(kind.flag);
        // A kind without a flag must refuse "_invert" instead of quietly ignoring it. The
        // remaining checks are about the flag, so the loop moves on.
        if (flag.empty()) {
            EXPECT_NE(Refusal(plain + R"(, "_invert": true})"), "");
            continue;
        }
        // The cast gives null for a class that cannot be inverted; that is reported as a failure
        // and the loop still goes on to the remaining checks.
        if (auto invertible = std::dynamic_pointer_cast<const AInvertibleCondition>(condition)) {
            EXPECT_FALSE(invertible->Invert());
            auto inverted = std::dynamic_pointer_cast<const AInvertibleCondition>(
                world.Condition(plain + ", \"" + flag + "\": true}"));
            // A fatal check, because the next line dereferences the pointer.
            ASSERT_NE(inverted, nullptr);
            EXPECT_TRUE(inverted->Invert());
        } else {
            ADD_FAILURE() << "not an invertible condition";
        }
        // The other spelling is not this asset's key.
        const std::string other = flag == "_invert" ? "_inverted" : "_invert";
        // Looks for "unknown field" and not just for any message, so a refusal for some other
        // reason does not pass.
        EXPECT_NE(Refusal(plain + ", \"" + other + "\": true}").find("unknown field"), std::string::npos);
    }
}

// A comparison can be stored by name or by number, and both ways are checked against the members:
// "Between" and 6 are refused. The message must give the place, the key and the bad value, so that
// the faulty entry can be found in the file.
TEST_F(ConditionReadersTest, AComparisonOutsideTheSixIsRefusedNamingTheFileAndTheNode) {
    for (const char* kind : {"HealthCondition", "WarinessCondition"}) {
        SCOPED_TRACE(kind);
        const std::string byName = Refusal(std::string(R"({"Kind": ")") + kind + R"(", "_condition": "Between"})");
        EXPECT_NE(byName.find("Test.json: node 1, Transitions[0], Conditions[0]"), std::string::npos) << byName;
        EXPECT_NE(byName.find("\"_condition\""), std::string::npos) << byName;
        EXPECT_NE(byName.find("Between"), std::string::npos) << byName;
        const std::string byNumber = Refusal(std::string(R"({"Kind": ")") + kind + R"(", "_condition": 6})");
        EXPECT_NE(byNumber.find("Test.json: node 1"), std::string::npos) << byNumber;
    }
    // The counterpart: the six names must load, which Refusal reports as an empty string. Without
    // it a reader that refused everything would pass the checks above.
    for (const char* name : {"Equal", "NotEqual", "Greater", "Less", "GreaterOrEqual", "LessOrEqual"}) {
        EXPECT_EQ(Refusal(std::string(R"({"Kind": "HealthCondition", "_condition": ")") + name + "\"}"), "") << name;
    }
}

// Each text has a known kind and a known key, and just the value is wrong. In the last one
// "InBattle" is a proper member, yet "Flying" beside it is enough to refuse the whole list.
TEST_F(ConditionReadersTest, OtherEnumerationsOutsideTheirMembersAreRefusedToo) {
    const char* cases[] = {
        R"({"Kind": "AnimationStatusCondition", "_status": "Paused"})",
        R"({"Kind": "ImmobilizedCondition", "_immobilizedReason": "Tied"})",
        R"({"Kind": "IncidentActiveCondition", "_type": "Raid"})",
        R"({"Kind": "PetStateDuringMutantAttackCondition", "_state": "Sleeps"})",
        R"({"Kind": "HasOperateCondition", "_operate": ["InBattle", "Flying"]})",
    };
    for (const char* json : cases) {
        const std::string refusal = Refusal(json);
        EXPECT_NE(refusal.find("Test.json: node 1"), std::string::npos) << json << ": " << refusal;
    }
}

// If the doubled "r" were ignored, the condition would load and silently use its default duration
// instead of 2.
TEST_F(ConditionReadersTest, AMisspeltFieldIsRefused) {
    const std::string refusal = Refusal(R"({"Kind": "PauseCondition", "_pauseDurration": 2})");
    EXPECT_NE(refusal.find("_pauseDurration"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("unknown field"), std::string::npos) << refusal;
}

TEST_F(ConditionReadersTest, TheFirstFalseConditionOfAnArrowStopsTheRest) {
    // The arrow of a blueprint holds its conditions in order; evaluation stops at the first false.
    world.blueprints.push_back(FsmBlueprintsDatabase::Parse(
        {{"Arrow", ConditionsWorld::Blueprint(
                       R"({"Kind": "AlwaysCondition"}, {"Kind": "HostileCondition"}, {"Kind": "PauseCondition"})")}},
        world.readers));
    // A reference into the database just added to the world's list, so it is good only while that
    // database lives.
    const auto& arrow = world.blueprints.back()->Find("Arrow")->States.front()->Transitions.front();
    // Makes sure the pause really is on the arrow; with fewer conditions the check below would
    // prove nothing about stopping.
    ASSERT_EQ(arrow.Conditions.size(), 3u);
    // Joins the conditions with a logical and. AlwaysCondition is true, HostileCondition is false
    // for this creature, and PauseCondition must not be reached. Moving the pause ahead of the
    // hostile test would make Check throw.
    FsmBlueprintTransitionCondition all(arrow.Conditions);
    GameEntity& agent = world.Creature(1); // no blackboard: asking the pause would throw
    auto brain = world.BrainOf(agent);
    EXPECT_FALSE(all.Check(*brain.fsm, *brain.current, brain.destination, agent));
}

} // namespace
} // namespace ConditionsTests
