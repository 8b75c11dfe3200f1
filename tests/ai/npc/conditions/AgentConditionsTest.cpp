// The conditions on a creature's own body and sheet: each flag test with and without what it looks
// for and inverted, the operate bits, the comparisons of health and wariness, and death.

#include "ConditionsWorld.h"

#include "combat/keys/EWeaponAnimationType.h"
#include "core/strategies/OperateFlags.h"
#include "creatures/keys/EImmobilizedReasonType.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "support/core/ManualTime.h"

#include <gtest/gtest.h>

#include <functional>

namespace ConditionsTests {
namespace {

using Ecs::Games::EGameOperate;

// Loads a condition from a short JSON text, gives a creature the state in question and compares
// the answer of Check with the expected one. The facts that decide the answer live in several
// places: on the creature's own entity, on the sheet made with the same id, among the command
// entities and on the world's manual clock. Some tests load the condition first and ask the same
// object again after each change of state. Within a test each creature has its own id, which ties
// it to its sheet and its commands.
class AgentConditionsTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so creatures, sheets and clock settings do
    // not carry over and creature 1 can be made again in the next test.
    ConditionsWorld world;
};

// A condition whose only field is its flag, and what makes it hold on a bare creature.
struct FlagCase {
    const char* kind;
    // The key differs by kind: HasWaypointCondition stores "_inverted", the other kinds in this
    // table "_invert".
    const char* flag;
    // Takes the world as well as the creature because some facts lie outside the body: the sheet
    // for DeadCondition, a living target for AngryCondition, an owned command for
    // HasCommandsCondition.
    std::function<void(ConditionsWorld&, GameEntity&)> makeHold;
};

// Four answers are wanted per case: false and true on the bare creature, true and false on the
// prepared one. Together they rule out a condition that gives one fixed answer and a flag that is
// read but ignored.
TEST_F(AgentConditionsTest, EachFlagTestHoldsOnlyWithWhatItLooksForAndTheFlagTurnsItOver) {
    // AngryOrHostileCondition has two rows because either fact alone is enough. Its anger is at id
    // 99, which no creature here has, while AngryCondition needs a target that exists.
    // ImmobilizedCondition is loaded without a reason and holds for Captured.
    const std::vector<FlagCase> cases = {
        {"AttackingCondition", "_invert", [](auto&, GameEntity& a) { a.isAttacks(true); }},
        {"HostileCondition", "_invert", [](auto&, GameEntity& a) { a.isHostile(true); }},
        {"VigilantCondition", "_invert", [](auto&, GameEntity& a) { a.isVigilant(true); }},
        {"SleepingCondition", "_invert", [](auto&, GameEntity& a) { a.isSleeping(true); }},
        {"HasStealthCondition", "_invert", [](auto&, GameEntity& a) { a.isStealth(true); }},
        {"ReachedDestinationCondition", "_invert", [](auto&, GameEntity& a) { a.isDestinationReached(true); }},
        {"AngryOrHostileCondition", "_invert", [](auto&, GameEntity& a) { a.AddAngry(InstanceId(99)); }},
        {"AngryOrHostileCondition", "_invert", [](auto&, GameEntity& a) { a.isHostile(true); }},
        {"HasCapturerCondition", "_invert", [](auto&, GameEntity& a) { a.AddCapturer(InstanceId(5)); }},
        {"HasSeniorCondition", "_invert", [](auto&, GameEntity& a) { a.AddSenior(InstanceId(5)); }},
        {"HasStartLongAnimationOnSpawnCondition", "_invert",
         [](auto&, GameEntity& a) { a.AddStartLongAnimationOnSpawn({}, false); }},
        {"HasVigilantTargetCondition", "_invert", [](auto&, GameEntity& a) { a.AddVigilantTarget(InstanceId(5)); }},
        {"HasWaypointCondition", "_inverted", [](auto&, GameEntity& a) { a.AddWaypoint({}); }},
        {"WokeUpCondition", "_invert", [](auto&, GameEntity& a) { a.isWokeUp(true); }},
        {"IsHiddenForeverCondition", "_invert", [](auto&, GameEntity& a) { a.isHiddenForever(true); }},
        {"ImmobilizedCondition", "_invert",
         [](auto&, GameEntity& a) { a.AddImmobilized(Ecs::Games::EImmobilizedReasonType::Captured); }},
        {"AnimationStatusCondition", "_invert",
         [](auto&, GameEntity& a) { a.AddAnimationState(Ecs::Humans::Enums::EStateStatus::Idle); }},
        {"HasAnimationWeaponCondition", "_invert",
         [](auto&, GameEntity& a) { a.AddAnimationWeapon(Ecs::Games::EWeaponAnimationType::Rifle); }},
        {"DeadCondition", "_invert", [](ConditionsWorld& w, GameEntity& a) { w.Sheet(a.id().Value).isDead(true); }},
        {"AngryCondition", "_invert",
         [](ConditionsWorld& w, GameEntity& a) { a.AddAngry(w.Creature(a.id().Value + 1000).id().Value); }},
        {"HasCommandsCondition", "_invert",
         [](ConditionsWorld& w, GameEntity& a) { w.contexts.command().CreateEntity()->AddOwner(a.id().Value); }},
    };
    // Runs on over all the cases, two ids each: the first case uses 1 and 2, the second 3 and 4.
    // The target made for AngryCondition adds 1000 to its creature's id (40 gives 1040) to stay
    // clear of this sequence.
    int id = 1;
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.kind);
        // Names the kind and nothing else, so this also checks that a missing flag means not
        // inverted.
        auto plain = world.Condition(std::string(R"({"Kind": ")") + c.kind + "\"}");
        auto inverted = world.Condition(std::string(R"({"Kind": ")") + c.kind + R"(", ")" + c.flag + R"(": true})");
        GameEntity& bare = world.Creature(id++);
        EXPECT_FALSE(world.Check(*plain, bare));
        EXPECT_TRUE(world.Check(*inverted, bare));
        GameEntity& holding = world.Creature(id++);
        c.makeHold(world, holding);
        EXPECT_TRUE(world.Check(*plain, holding));
        EXPECT_FALSE(world.Check(*inverted, holding));
    }
}

// The Angry component alone does not decide: the condition follows its id to the target. Creature
// 1 is angry at a dead creature 2, creature 3 at id 77, which was never made, and both count as
// calm.
TEST_F(AgentConditionsTest, AnAngryCreatureWhoseTargetDiedOrIsGoneIsNotAngry) {
    auto angry = world.Condition(R"({"Kind": "AngryCondition"})");
    GameEntity& target = world.Creature(2);
    // The flag on the target's own entity is enough here, as creature 2 has no sheet.
    // DeadCondition differs: it goes by the sheet.
    target.isDead(true);
    GameEntity& atTheDead = world.Creature(1);
    atTheDead.AddAngry(InstanceId(2));
    GameEntity& atNobody = world.Creature(3);
    atNobody.AddAngry(InstanceId(77));
    EXPECT_FALSE(world.Check(*angry, atTheDead));
    EXPECT_FALSE(world.Check(*angry, atNobody));
}

// Each of the two commands fails on one point only: the first belongs to creature 1 but is
// destroyed, the second is live but belongs to creature 2. A check that dropped either the owner
// or the destroyed mark would answer true.
TEST_F(AgentConditionsTest, AFinishedCommandAndAnotherCreaturesCommandDoNotCount) {
    auto commands = world.Condition(R"({"Kind": "HasCommandsCondition"})");
    GameEntity& agent = world.Creature(1);
    CommandEntity& finished = *world.contexts.command().CreateEntity();
    finished.AddOwner(InstanceId(1));
    finished.isDestroyed(true);
    world.contexts.command().CreateEntity()->AddOwner(InstanceId(2));
    EXPECT_FALSE(world.Check(*commands, agent));
}

// The creature stays at Running while the condition's "_status" varies, so the match is one of
// equality. Leaving the key out asks for one particular status and does not accept just any.
TEST_F(AgentConditionsTest, TheAnimationStatusAndTheImmobilizedReasonMustMatch) {
    GameEntity& agent = world.Creature(1);
    agent.AddAnimationState(Ecs::Humans::Enums::EStateStatus::Running);
    EXPECT_TRUE(world.Check(R"({"Kind": "AnimationStatusCondition", "_status": "Running"})", agent));
    EXPECT_FALSE(world.Check(R"({"Kind": "AnimationStatusCondition", "_status": "Success"})", agent));
    EXPECT_FALSE(world.Check(R"({"Kind": "AnimationStatusCondition"})", agent)); // Idle by default
}

TEST_F(AgentConditionsTest, FistsOrNoWeaponSetIsNoWeaponInHand) {
    // The weapon component is present on both creatures below, so the condition has to look at the
    // type it holds and not merely at its presence.
    auto armed = world.Condition(R"({"Kind": "HasAnimationWeaponCondition"})");
    for (auto type : {Ecs::Games::EWeaponAnimationType::None, Ecs::Games::EWeaponAnimationType::Fists}) {
        // The weapon type's number plus one serves as the id, which gives each type its own
        // creature.
        GameEntity& agent = world.Creature(static_cast<int>(type) + 1);
        agent.AddAnimationWeapon(type);
        EXPECT_FALSE(world.Check(*armed, agent));
    }
}

// The rule is containment: the held bits masked with the wanted ones must equal the wanted ones.
// InBattle with Dead is 8 | 16 = 24; holding 25 leaves 24 after the mask and passes, holding just
// one of the two leaves 8 or 16 and fails. An empty set asks for nothing and so holds.
TEST_F(AgentConditionsTest, TheOperateTestWantsEveryBitOfTheSet) {
    struct Case {
        const char* operate;
        EGameOperate held;
        bool holds;
    };
    const Case cases[] = {
        {R"(["InBattle", "Dead"])", static_cast<EGameOperate>(8 | 16), true},
        {R"(["InBattle", "Dead"])", static_cast<EGameOperate>(8 | 16 | 1), true},
        {R"(["InBattle", "Dead"])", EGameOperate::InBattle, false},
        {R"(["InBattle", "Dead"])", EGameOperate::Dead, false},
        {R"([])", EGameOperate::None, true},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operate) + " on " + std::to_string(static_cast<int>(c.held)));
        // A new creature for each row, so that no bits of an earlier row are still set.
        GameEntity& agent = world.Creature(id++);
        agent.AddOperate(c.held);
        EXPECT_EQ(world.Check(std::string(R"({"Kind": "HasOperateCondition", "_operate": )") + c.operate + "}", agent),
                  c.holds);
        // The inverted form must turn over every row, the empty set included, which then fails.
        EXPECT_EQ(world.Check(std::string(R"({"Kind": "HasOperateCondition", "_inverted": true, "_operate": )") +
                                  c.operate + "}",
                              agent),
                  !c.holds);
    }
    // An empty set holds even for a creature without operate flags.
    EXPECT_TRUE(world.Check(R"({"Kind": "HasOperateCondition"})", world.Creature(id++)));
}

// The value compared is health divided by maximum, not health itself: 50 of 200 is 0.25 and meets
// a threshold of 0.25. The first two rows put 30 of 100 exactly on 0.3, where LessOrEqual holds
// and Less does not.
TEST_F(AgentConditionsTest, HealthComparesTheShareOfTheMaximum) {
    struct Case {
        const char* comparison;
        float health;
        float maximum;
        float threshold;
        bool holds;
    };
    const Case cases[] = {
        {"LessOrEqual", 30, 100, 0.3f, true},
        {"Less", 30, 100, 0.3f, false},
        {"Greater", 31, 100, 0.3f, true},
        {"Equal", 100, 100, 1.0f, true},
        {"NotEqual", 100, 100, 1.0f, false},
        {"GreaterOrEqual", 50, 200, 0.25f, true},
        // A sheet without a maximum reads as a share of 0, not as a division by zero.
        {"Equal", 30, 0, 0.0f, true},
        {"Greater", 30, 0, 0.0f, false},
        {"Equal", 30, -5, 0.0f, true},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.comparison) + " " + std::to_string(c.health) + " of " + std::to_string(c.maximum));
        GameEntity& agent = world.Creature(id);
        // The sheet takes the same id as the creature one line up, and the id moves on only
        // afterwards; advancing it earlier would leave the creature without its sheet.
        world.Sheet(id++, c.health, c.maximum);
        // std::to_string writes six decimals, so 0.3f goes into the JSON as 0.300000. A threshold
        // needing more digits would be rounded on the way and could miss an exact boundary.
        const std::string json = std::string(R"({"Kind": "HealthCondition", "_condition": ")") + c.comparison +
                                 R"(", "_healthClamped01Threshold": )" + std::to_string(c.threshold) + "}";
        EXPECT_EQ(world.Check(json, agent), c.holds);
    }
}

// No sheet is made for creature 1, so there is no share to compare; the answer has to be a plain
// false and not an exception.
TEST_F(AgentConditionsTest, HealthWithoutACharacterSheetFails) {
    EXPECT_FALSE(world.Check(R"({"Kind": "HealthCondition", "_condition": "GreaterOrEqual"})", world.Creature(1)));
}

// With 0.2 from sight and 0.7 from hearing the value is 0.7: GreaterOrEqual 0.7 holds and Greater
// 0.7 does not. A sum would be 0.9 and pass both.
TEST_F(AgentConditionsTest, WarinessComparesTheLargerSense) {
    GameEntity& agent = world.Perceiver(1);
    agent.ReplaceVisionWariness(0.2f, {});
    agent.ReplaceHearingWariness(0.7f, {});
    EXPECT_TRUE(
        world.Check(R"({"Kind": "WarinessCondition", "_condition": "GreaterOrEqual", "_threshold": 0.7})", agent));
    EXPECT_FALSE(world.Check(R"({"Kind": "WarinessCondition", "_condition": "Greater", "_threshold": 0.7})", agent));
    // A creature without senses is wary of nothing.
    EXPECT_TRUE(world.Check(R"({"Kind": "WarinessCondition"})", world.Creature(2)));
}

// The steps build on each other: first a sheet that is alive, then dead without damage, then dead
// with a growing list of damage, and last alive again with that list kept. An execution needs both
// a dead sheet and a last record marked as one.
TEST_F(AgentConditionsTest, DeathReadsTheSheetAndAnExecutionItsLastDamage) {
    auto dead = world.Condition(R"({"Kind": "DeadCondition"})");
    auto executed = world.Condition(R"({"Kind": "ExecutedCondition"})");
    auto notExecuted = world.Condition(R"({"Kind": "ExecutedCondition", "_invert": true})");
    GameEntity& agent = world.Creature(1);
    UmpireEntity& sheet = world.Sheet(1);
    // The body's own Dead flag is not what these read.
    agent.isDead(true);
    EXPECT_FALSE(world.Check(*dead, agent));
    sheet.isDead(true);
    EXPECT_TRUE(world.Check(*dead, agent));
    EXPECT_FALSE(world.Check(*executed, agent)); // no damage records
    EXPECT_TRUE(world.Check(*notExecuted, agent));

    Ecs::Umpire::DamageApplied execution;
    execution.IsExecution = true;
    // The sheet and the test share this list, so a record pushed after AddAppliedDamage is seen by
    // the next check without replacing the component.
    auto records = std::make_shared<std::vector<Ecs::Umpire::DamageApplied>>();
    records->push_back(execution);
    records->push_back(Ecs::Umpire::DamageApplied{});
    sheet.AddAppliedDamage(records);
    EXPECT_FALSE(world.Check(*executed, agent)); // the last blow was an ordinary one
    // The list is now execution, ordinary, execution. Only its end counts, which is why the first
    // entry did not make the previous check true.
    records->push_back(execution);
    EXPECT_TRUE(world.Check(*executed, agent));
    // The last record is still an execution, so the false that follows comes from the sheet being
    // alive.
    sheet.isDead(false);
    EXPECT_FALSE(world.Check(*executed, agent));
}

TEST_F(AgentConditionsTest, DeathIsFalseWhileTheSceneHasNoCharacterSheets) {
    auto dead = world.Condition(R"({"Kind": "DeadCondition"})");
    GameEntity& agent = world.Creature(1);
    world.Sheet(1).isDead(true);
    // Cleared after the condition was loaded and the sheet marked dead. The condition therefore
    // has to look at the dependencies when it is asked; one that kept the pointer from loading
    // would still find the dead sheet.
    world.dependencies.Umpire = nullptr;
    EXPECT_FALSE(world.Check(*dead, agent));
}

// The pause starts at 10.0 and lasts 0.5. At 10.5 exactly 0.5 has passed, which is not yet more
// than the duration, so it is still running; at 10.51 it is over. A creature without a pause
// counts as complete.
TEST_F(AgentConditionsTest, APauseIsCompleteOnlyOnceItsDurationHasPassed) {
    auto complete = world.Condition(R"({"Kind": "AgentPauseCompleteCondition"})");
    GameEntity& agent = world.Creature(1);
    EXPECT_TRUE(world.Check(*complete, agent)); // no pause
    world.time.SetRealtimeSinceStartup(10.0);
    agent.AddPause(10.0f, 0.5f);
    world.time.SetRealtimeSinceStartup(10.5);
    EXPECT_FALSE(world.Check(*complete, agent));
    world.time.SetRealtimeSinceStartup(10.51);
    EXPECT_TRUE(world.Check(*complete, agent));
}

} // namespace
} // namespace ConditionsTests
