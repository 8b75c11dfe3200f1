// The nested state that runs an inner state machine, and the log state.

#include "FsmWorld.h"

#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace FsmTests {
namespace NestedStatesTest {

namespace {

using Calls = std::vector<std::string>;

// Outer: A runs the inner machine until "Leave" sends it to B; "Back" returns to A.
// Inner: X, and Y once the "inner" switch is on.
class NestedStatesTest : public testing::Test {
protected:
    FsmEntity& Run(const std::string& settings) {
        // Both texts go through one Parse call so that Outer can name Inner. The settings text
        // lands right behind "Inner", so it must be empty or begin with a comma.
        auto database = world.Parse({{"Inner", R"({"Root": 1, "States": [
            {"Kind": "Idle", "Id": 1, "Name": "X",
             "Transitions": [{"To": 2, "Conditions": [{"Kind": "Switch", "Switch": "inner"}]}]},
            {"Kind": "Patrol", "Id": 2, "Name": "Y"}]})"},
                                     {"Outer", R"({"Root": 1, "States": [
            {"Kind": "RunFsm", "Id": 1, "Name": "A", "Settings": {"Blueprint": "Inner")" +
                                                   settings + R"(},
             "Transitions": [{"To": 2, "Trigger": "Leave"}]},
            {"Kind": "Search", "Id": 2, "Name": "B", "Transitions": [{"To": 1, "Trigger": "Back"}]}]})"}});
        world.databases.push_back(std::move(database));
        // Start enters A, so the inner machine already exists when this returns.
        return world.Start(world.databases.back()->Find("Outer"), agent);
    }

    FsmEntity& Inner(FsmEntity& outer) {
        // Entering A leaves the inner brain's id on A's state entity, so this needs a Run that
        // succeeded.
        return *GetEntityWithId(world.fsm, world.StateNamed(outer, "A").fsmId().Value);
    }

    void Leave(FsmEntity& outer) {
        // Adding the word changes no state by itself; the frame that follows makes the move.
        FsmContextExtensions::AddTrigger(outer, "Leave");
        world.Frame();
    }
    // The inner machine goes on to Y, then the outer one leaves for B.
    FsmEntity& MoveInnerToYAndLeave(FsmEntity& outer) {
        FsmEntity& inner = Inner(outer);
        world.journal.switches["inner"] = true;
        world.Frame();
        // Turned off again because a later return to X would otherwise find its arrow to Y open
        // and not stay there.
        world.journal.switches["inner"] = false;
        Leave(outer);
        // Throws away the calls made so far, so the caller's next Take starts with the return to
        // A.
        world.journal.Take();
        return inner;
    }
    void Back(FsmEntity& outer) {
        FsmContextExtensions::AddTrigger(outer, "Back");
        world.Frame();
    }

    // Must be declared before agent, which is created in this world.
    FsmWorld world;
    GameEntity& agent = world.Creature(7);
};

TEST_F(NestedStatesTest, TheFirstEntryBuildsTheInnerMachineAndItRunsBesideTheOuter) {
    FsmEntity& outer = Run("");
    FsmEntity& inner = Inner(outer);
    EXPECT_EQ(inner.owner().Id, agent.id().Value);
    EXPECT_TRUE(inner.isActive());
    // The outer brain is the head; both have the same owner, and this mark tells them apart.
    EXPECT_FALSE(inner.isHeadFsm());
    EXPECT_EQ(world.StateName(inner), "X");
    EXPECT_TRUE(world.State(inner).hasTransitionChangedAt());
    // A is run by the real nested state and not by a recorder, so only the inner machine's calls
    // appear.
    EXPECT_EQ(world.journal.Take(), (Calls{"Enter X"}));

    world.journal.switches["inner"] = true;
    world.Frame();
    EXPECT_EQ(world.StateName(inner), "Y");
    EXPECT_EQ(world.StateName(outer), "A");
    // Y is updated once, although the outer state A got its update in the same frame.
    EXPECT_EQ(world.journal.Take(), (Calls{"Exit X", "Enter Y", "Update Y"}));
}

TEST_F(NestedStatesTest, ContinueAfterReturnResumesInTheStateItWasLeftIn) {
    // Naming X as well shows that ContinueAfterReturn takes precedence: the return below lands in
    // Y.
    FsmEntity& outer = Run(R"(, "State": "X", "ContinueAfterReturn": true)");
    FsmEntity& inner = Inner(outer);
    world.journal.switches["inner"] = true;
    world.Frame();
    world.journal.switches["inner"] = false;
    world.journal.Take();

    Leave(outer);
    EXPECT_FALSE(inner.isActive());
    // Leaving A also exits the inner state, and does so before B is entered.
    EXPECT_EQ(world.journal.Take(), (Calls{"Exit Y", "Enter B", "Update B"}));

    // A jump in time makes the stamp telling: the frame in Back adds 0.1 to 90, so 90.1 is the
    // moment of return and not that of the first move to Y.
    world.time.SetRealtimeSinceStartup(90.0);
    Back(outer);
    EXPECT_TRUE(inner.isActive());
    EXPECT_EQ(world.StateName(inner), "Y");
    EXPECT_FLOAT_EQ(world.State(inner).transitionChangedAt().Timestamp, 90.1f);
    EXPECT_EQ(world.journal.Take(), (Calls{"Exit B", "Enter Y", "Update Y"}));
}

TEST_F(NestedStatesTest, WithoutContinueANamedStateRestartsThereWithoutLeavingTheOldOne) {
    FsmEntity& outer = Run(R"(, "State": "X")");
    FsmEntity& inner = MoveInnerToYAndLeave(outer);

    Back(outer);
    EXPECT_EQ(world.StateName(inner), "X");
    // Beginning enters X without an Exit of Y and without touching the previous state.
    EXPECT_EQ(world.journal.Take(), (Calls{"Exit B", "Enter X", "Update X"}));
    // The move from X to Y had set the previous state to X. An ordinary change from Y back to X
    // would have made it Y.
    EXPECT_EQ(inner.previousState().Value, world.StateNamed(inner, "X").id().Value);
}

TEST_F(NestedStatesTest, WithoutContinueAnEmptyStateGoesOnFromTheCurrentOne) {
    FsmEntity& outer = Run("");
    // The inner machine is in Y when A is left. With no state named, that current state is entered
    // again on return, not the root X.
    FsmEntity& inner = MoveInnerToYAndLeave(outer);

    Back(outer);
    EXPECT_EQ(world.StateName(inner), "Y");
    EXPECT_EQ(world.journal.Take(), (Calls{"Exit B", "Enter Y", "Update Y"}));
}

TEST_F(NestedStatesTest, AnUnknownInnerStateFailsOnEntry) {
    try {
        // The throw passes through Start, so no reference to the outer brain comes back and the
        // handler has to find it by its owner.
        Run(R"(, "State": "Nowhere")");
        FAIL() << "entered";
    } catch (const Platform::Exception& error) {
        FsmEntity* outer = FsmContextExtensions::FindHeadFsm(world.fsm, agent.id().Value);
        ASSERT_NE(outer, nullptr);
        // The inner id is already on A, so the machine was built and linked before the name was
        // looked up. The id is known only at run time, hence the message is put together here.
        const std::string inner = world.StateNamed(*outer, "A").fsmId().Value.ToString();
        EXPECT_EQ(std::string(error.what()), "Can't find state with name 'Nowhere' for fsm " + inner + "!");
    }
}

TEST(LogStateTest, WritesTheNodeNameThePhaseAndTheMessageAtItsLevel) {
    FsmWorld world;
    GameEntity& agent = world.Creature(1);
    // Opened before Start, because the first line is written on entering the root state.
    Platform::LogCapture log;
    FsmEntity& brain = world.Start(world.Blueprint(R"({"Root": 1, "States": [
        {"Kind": "Log", "Id": 1, "Name": "Alert", "Settings": {"LogType": "Warning", "Message": "seen"}}]})"),
                                   agent);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Platform::ELogLevel::Warning);
    EXPECT_NE(log.Lines()[0].text.find("[Alert.Enter] seen"), std::string::npos) << log.Lines()[0].text;

    world.Frame();
    // One frame adds one line: the state logs on each Update as well as on Enter.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[1].text.find("[Alert.Update] seen"), std::string::npos);
    EXPECT_TRUE(brain.isActive());
}

TEST(LogStateTest, AssertAndExceptionLevelsAreOutOfRange) {
    for (const char* level : {"Assert", "Exception"}) {
        FsmWorld world;
        GameEntity& agent = world.Creature(1);
        // Reading the blueprint stands outside the expectation, so content loading accepts these
        // levels and the refusal comes on entry.
        auto blueprint = world.Blueprint(R"({"Root": 1, "States": [
            {"Kind": "Log", "Id": 1, "Name": "Alert", "Settings": {"LogType": ")" +
                                         std::string(level) + R"("}}]})");
        EXPECT_THROW(world.Start(blueprint, agent), Platform::Exception) << level;
    }
}

TEST(LogStateTest, WithoutItsSettingsItWritesThePhaseAndTheStateName) {
    FsmWorld world;
    world.builder.Create();
    // Made directly through the builder, so no blueprint node with a level or message stands
    // behind the state.
    FsmStateEntity& state = world.builder.CreateState(1, "Plain", EFsmState::Log);
    world.builder.SetStartState(1);
    FsmEntity& brain = world.builder.Flush();
    GameEntity& agent = world.Creature(1);
    Platform::LogCapture log;
    // Called straight on the state object, as this machine has no arrow that would lead to an
    // Exit.
    world.log.Exit(brain, state, agent);
    ASSERT_EQ(log.Lines().size(), 1u);
    // Without settings the level falls back to Log.
    EXPECT_EQ(log.Lines()[0].level, Platform::ELogLevel::Log);
    EXPECT_NE(log.Lines()[0].text.find("[ExitLOG] Plain"), std::string::npos) << log.Lines()[0].text;
}

} // namespace

} // namespace NestedStatesTest
} // namespace FsmTests
