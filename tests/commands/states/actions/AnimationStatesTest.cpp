// The body animations of a batch: the short ones, the long work with its progress and its
// interruptions, and the scripted animations that hold the batch while they play.
#include "commands/states/actions/ActionStatesWorld.h"

#include "commands/keys/Ecs/Humans/Enums/EHumanAnimatorAction.h"
#include "commands/keys/Ecs/Humans/Enums/EHumanAnimatorLongAction.h"
#include "platform/anim/AnimationClip.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace ActionStatesTests {
namespace {

using Ecs::Humans::Enums::EHumanAnimatorAction;
using Ecs::Humans::Enums::EHumanAnimatorLongAction;

// Runs agents through animation commands frame by frame, under a clock set by hand, and checks
// what each step leaves on the command, the agent and the action. A test makes an agent, gives it
// a command through One, Batch or Work, and calls Frame to start it. It then moves the clock with
// At or changes the agent, and the next Frame shows the effect, so the order of these calls is the
// test itself. Expected times count from 100. Where an animation layer is needed, the test plays
// its part by replacing the agent's AnimationState.
struct AnimationStates : ActionStatesWorld {
    // The felling of a tree: four seconds of work on an action that stands where the agent began.
    CommandEntity& Work(GameEntity& agent, ActionsEntity& action, float duration = 4.0f) {
        CommandEntity& command = One(agent, EHumanState::LongAnimation, &action);
        command.AddAnimationLong(EHumanAnimatorLongAction::Felling);
        command.AddDuration(duration);
        // The start position and facing are read here, so a test must move or turn the agent after
        // calling Work. Done earlier, the new place would become the start and the agent would not
        // be away from it.
        command.AddPosition(agent.position().Vector);
        command.AddRotation(agent.rotation().Angle);
        return command;
    }

    // Makes a clip that the scripted tests recognise by its name. Its length of one second is far
    // below the minute for which they hold it.
    static Ecs::Games::AnimationClipRef Clip(const std::string& name) {
        Platform::Anim::AnimationClipData data;
        data.name = name;
        data.length = 1.0f;
        return std::make_shared<const Platform::Anim::AnimationClip>(data);
    }
};

// --- Long work ---

TEST_F(AnimationStates, WorkResumedHalfWayEndsAfterHalfItsTime) {
    GameEntity& agent = Agent();
    ActionsEntity& action = Action();
    // The signal is the share of the work already done, from 0 to 1. With isContinue set, 0.5 of
    // four seconds counts as worked, two seconds remain, and the end is due at 102.
    action.AddSignal(0.5);
    CommandEntity& work = Work(agent, action);
    work.isContinue(true);

    Frame();
    EXPECT_EQ(agent.animationLong().Action, EHumanAnimatorLongAction::Felling);
    EXPECT_NEAR(action.signal().Value, 0.5, 1e-5);
    At(101.9);
    Frame();
    EXPECT_EQ(StatusOf(work), EStateStatus::Running);
    // 1.9 of 4 seconds adds 0.475 to the 0.5 brought along. The action and the command must show
    // the same share.
    EXPECT_NEAR(action.signal().Value, 0.975, 1e-5);
    EXPECT_NEAR(work.signal().Value, 0.975, 1e-5);
    At(102.01);
    Frame();

    EXPECT_EQ(StatusOf(work), EStateStatus::Success);
    // The bare sum would be 0.5 + 2.01 / 4 = 1.0025, so an exact 1.0 means that the progress is
    // capped.
    EXPECT_DOUBLE_EQ(action.signal().Value, 1.0);
    EXPECT_FALSE(agent.hasPause());
    EXPECT_FALSE(agent.hasAnimationLong());
}

TEST_F(AnimationStates, InterruptedWorkKeepsItsProgressAndResumesFromIt) {
    GameEntity& agent = Agent();
    ActionsEntity& action = Action();
    action.AddSignal(0.5);
    CommandEntity& work = Work(agent, action);
    work.isContinue(true);
    Frame();
    At(101.0);
    Frame();
    // One second of four adds 0.25 to the starting 0.5.
    EXPECT_NEAR(action.signal().Value, 0.75, 1e-5);

    // The clock stands still from here to the next frame, so the failure can come only from the
    // wish to move, and the progress has no time to grow.
    agent.ReplaceMovementDesire(Platform::Vector2{1.0f, 0.0f});
    Frame();

    EXPECT_EQ(StatusOf(work), EStateStatus::Failure);
    EXPECT_NEAR(action.signal().Value, 0.75, 1e-5);
    EXPECT_FALSE(agent.hasPause());
    EXPECT_FALSE(agent.hasAnimationLong());

    // Later the work goes on from there: a second left.
    agent.RemoveMovementDesire();
    // The nine seconds between the two tries must not count as work. The second command starts at
    // 110 from the action's 0.75, and the last quarter of four seconds ends it at 111.
    At(110.0);
    CommandEntity& again = Work(agent, action);
    again.isContinue(true);
    Frame();
    EXPECT_NEAR(action.signal().Value, 0.75, 1e-5);
    At(110.99);
    Frame();
    EXPECT_EQ(StatusOf(again), EStateStatus::Running);
    At(111.01);
    Frame();
    EXPECT_EQ(StatusOf(again), EStateStatus::Success);
}

TEST_F(AnimationStates, WalkingBeyondTheReachOrPushingTheJoystickFailsTheWork) {
    struct Case {
        const char* name;
        // Absent means that the action gets no radius component, and the small reach alone
        // decides.
        std::optional<float> radius;
        float away;
        bool joystick;
        // Has three states: absent leaves the boolean off the command, and the cases expect that
        // to act like false.
        std::optional<bool> mayMove;
        bool fails;
    };
    // The allowed distance is the radius plus a small reach. With radius 1, 1.2 passes and 1.3
    // fails; without one, 0.2 passes and 0.3 fails, so the reach lies between 0.2 and 0.3. The
    // joystick fails the work even at distance 0. A true boolean lifts both rules, even 5 away.
    const Case cases[] = {
        {"within radius and reach", 1.0f, 1.2f, false, std::nullopt, false},
        {"beyond radius and reach", 1.0f, 1.3f, false, std::nullopt, true},
        {"within the reach alone", std::nullopt, 0.2f, false, std::nullopt, false},
        {"beyond the reach alone", std::nullopt, 0.3f, false, std::nullopt, true},
        {"the joystick within reach", 1.0f, 0.0f, true, std::nullopt, true},
        {"the joystick, allowed", 1.0f, 0.0f, true, true, false},
        {"away, allowed", 1.0f, 5.0f, false, true, false},
        {"the joystick, not allowed", 1.0f, 0.0f, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case can leave the clock at 101.01. Without this, the one-second work would
        // start late and still be running at the check below.
        At(100.0);
        GameEntity& agent = Agent();
        ActionsEntity& action = Action();
        if (c.radius) action.AddActionRadius(*c.radius);
        CommandEntity& work = Work(agent, action, 1.0f);
        if (c.mayMove) work.AddBoolean(*c.mayMove);
        agent.ReplacePosition(Vector3(c.away, 0.0f, 0.0f));
        if (c.joystick) agent.AddMovementDesire(Platform::Vector2{0.0f, 1.0f});

        Frame();
        EXPECT_EQ(StatusOf(work), c.fails ? EStateStatus::Failure : EStateStatus::Running);
        if (c.fails) continue;
        At(101.01);
        Frame();
        // Work that may go on runs to its end.
        EXPECT_EQ(StatusOf(work), EStateStatus::Success);
    }
}

TEST_F(AnimationStates, TurningAwayFailsOnlyWorkThatCaresAboutFacing) {
    // The value acts as an angle around the facing that Work stored, in the same unit as the
    // agent's rotation.
    settings.RotateIgnoreRadius = 10.0f;
    struct Case {
        const char* name;
        bool flag;
        bool mayMove;
        float yaw;
        bool fails;
    };
    // 15 and -15 both fail, so the size of the turn counts and not its sign. The flag switches the
    // facing rule on and a true boolean lifts it again, which is why 180 passes without the flag
    // and with both.
    const Case cases[] = {
        {"turned a little", true, false, 5.0f, false},
        {"turned away", true, false, 15.0f, true},
        {"turned away the other way", true, false, -15.0f, true},
        {"turned round, no flag", false, false, 180.0f, false},
        {"turned round, allowed", true, true, 180.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& agent = Agent({}, 90.0f);
        ActionsEntity& action = Action();
        CommandEntity& work = Work(agent, action);
        if (c.flag) work.AddFlag(true);
        if (c.mayMove) work.AddBoolean(true);
        // The command took over the 90 at which the agent began, so c.yaw is the whole difference
        // between the two.
        agent.ReplaceRotation(90.0f + c.yaw);

        Frame();

        EXPECT_EQ(StatusOf(work), c.fails ? EStateStatus::Failure : EStateStatus::Running);
    }
}

TEST_F(AnimationStates, WorkOnAnActionWithoutAPriceGivesItOne) {
    struct Case {
        const char* name;
        std::optional<double> price;
        double after;
    };
    // The work fills in a price only where none is present: the absent one becomes 1.0 and the 2.5
    // stays.
    for (const Case c : {Case{"no price", std::nullopt, 1.0}, Case{"its own price", 2.5, 2.5}}) {
        SCOPED_TRACE(c.name);
        GameEntity& agent = Agent();
        ActionsEntity& action = Action();
        if (c.price) action.AddDurationPrice(*c.price);
        Work(agent, action);

        Frame();

        ASSERT_TRUE(action.hasDurationPrice());
        EXPECT_DOUBLE_EQ(action.durationPrice().Value, c.after);
    }
}

TEST_F(AnimationStates, FailedWorkGivesThePutAwayWeaponBack) {
    struct Case {
        const char* name;
        bool lastWeapon;
        bool fails;
    };
    for (const Case c : {Case{"failed, a weapon was put away", true, true},
                         Case{"failed, the fists were put away", false, true}, Case{"finished", true, false}}) {
        SCOPED_TRACE(c.name);
        // The recorder belongs to the fixture and outlives a case, so a request left from the one
        // before would spoil the comparison below.
        switches.asked.clear();
        At(100.0);
        GameEntity& agent = Agent();
        agent.AddChangedToolToWeapon(EWeaponType::Ranged);
        // Without a last weapon only the changed-tool marker is on the agent. A failure then still
        // asks for the switch, but there is nothing to activate.
        if (c.lastWeapon) agent.AddLastWeapon(42, ItemId("Pistol"), EWeaponType::Ranged);
        ActionsEntity& action = Action();
        CommandEntity& work = Work(agent, action, 1.0f);
        Frame();
        if (c.fails) agent.AddMovementDesire(Platform::Vector2{1.0f, 0.0f});
        // At 101.01 the one-second work is out of time as well. In the failing cases both endings
        // are due in the same frame, and the expected Failure means that the interruption wins.
        At(101.01);
        Frame();

        EXPECT_EQ(StatusOf(work), c.fails ? EStateStatus::Failure : EStateStatus::Success);
        // Success leaves the marker and the last weapon in place and asks for no switch; only a
        // failure uses them up.
        if (!c.fails) {
            EXPECT_TRUE(switches.asked.empty());
            EXPECT_TRUE(agent.hasChangedToolToWeapon());
            EXPECT_TRUE(agent.hasLastWeapon());
            EXPECT_FALSE(agent.hasActivateWeapon());
            continue;
        }
        EXPECT_EQ(switches.asked, std::vector<EWeaponType>{EWeaponType::Ranged});
        EXPECT_FALSE(agent.hasChangedToolToWeapon());
        EXPECT_FALSE(agent.hasLastWeapon());
        ASSERT_EQ(agent.hasActivateWeapon(), c.lastWeapon);
        if (c.lastWeapon) {
            // The id, item and type are those given to AddLastWeapon, so the very instance that
            // was put away comes back and not just another Pistol.
            EXPECT_EQ(agent.activateWeapon().Id.Id, 42);
            EXPECT_EQ(agent.activateWeapon().Id.Target, ItemId("Pistol"));
            EXPECT_EQ(agent.activateWeapon().Type, EWeaponType::Ranged);
        }
    }
}

TEST_F(AnimationStates, AListenerStartsTheWorkAndIsToldItsProgressAndEnd) {
    struct Case {
        const char* name;
        bool interrupted;
        std::vector<std::string> calls;
    };
    // The first frame already makes two calls, Enter and the first Until, because a state that
    // starts is also stepped in the same frame.
    const Case cases[] = {
        {"finished", false, {"Enter", "Until running", "Until running", "Until complete", "Exit success"}},
        // The step that fails asks the listener nothing.
        {"interrupted", true, {"Enter", "Until running", "Exit failure"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        At(100.0);
        GameEntity& agent = Agent();
        ActionsEntity& action = Action();
        CommandEntity& work = Work(agent, action, 2.0f);
        // Ownership is shared with the command, so the test can still read the record once the
        // work is over.
        auto listener = std::make_shared<WorkListener>(pause);
        work.AddAnimationListener(listener);

        Frame();
        At(101.0);
        if (c.interrupted) agent.AddMovementDesire(Platform::Vector2{1.0f, 0.0f});
        Frame();
        if (!c.interrupted) {
            At(102.01);
            Frame();
            // Progress is time over duration: 0 / 2, 1 / 2, then 2.01 / 2 capped to 1.
            EXPECT_EQ(listener->progresses, (std::vector<double>{0.0, 0.5, 1.0}));
        }

        EXPECT_EQ(listener->calls, c.calls);
        EXPECT_EQ(StatusOf(work), c.interrupted ? EStateStatus::Failure : EStateStatus::Success);
    }
}

TEST_F(AnimationStates, TheListenerDecidesWhenTheWorkIsDone) {
    GameEntity& agent = Agent();
    ActionsEntity& action = Action();
    CommandEntity& work = Work(agent, action, 1.0f);
    auto listener = std::make_shared<WorkListener>(pause);
    listener->answer = false;
    work.AddAnimationListener(listener);
    Frame();
    // Five seconds have passed on work of one second. The progress rests at 1.0, and the
    // listener's false alone keeps the work running.
    At(105.0);
    Frame();
    EXPECT_EQ(StatusOf(work), EStateStatus::Running);
    EXPECT_DOUBLE_EQ(action.signal().Value, 1.0);

    listener->answer = true;
    // The clock is not moved, so the changed answer is what ends the work.
    Frame();
    EXPECT_EQ(StatusOf(work), EStateStatus::Success);
}

TEST_F(AnimationStates, PlainLongAnimationLastsItsTimeUnlessTheJoystickIsPushed) {
    for (const bool pushed : {false, true}) {
        SCOPED_TRACE(pushed ? "pushed" : "left alone");
        At(100.0);
        GameEntity& agent = Agent();
        CommandEntity& command = One(agent, EHumanState::LongAnimationPlain);
        command.AddAnimationLong(EHumanAnimatorLongAction::Dig);
        command.AddDuration(2.0f);
        Frame();
        EXPECT_EQ(agent.animationLong().Action, EHumanAnimatorLongAction::Dig);
        // The two seconds run out at 102, so at 101.9 a failure can come only from the joystick.
        At(101.9);
        if (pushed) agent.AddMovementDesire(Platform::Vector2{0.0f, -1.0f});
        Frame();
        EXPECT_EQ(StatusOf(command), pushed ? EStateStatus::Failure : EStateStatus::Running);
        if (!pushed) {
            At(102.01);
            Frame();
            EXPECT_EQ(StatusOf(command), EStateStatus::Success);
        }

        EXPECT_FALSE(agent.hasPause());
        EXPECT_FALSE(agent.hasAnimationLong());
    }
}

// --- Short animations ---

TEST_F(AnimationStates, AShortAnimationEndsWithTheLayerOrAfterHalfASecond) {
    struct Case {
        const char* name;
        // When the layer reports the end; never when absent.
        std::optional<double> endsAt;
        double doneAt;
    };
    for (const Case c :
         {Case{"the layer reports the end", 100.2, 100.2}, Case{"the layer never does", std::nullopt, 100.51}}) {
        SCOPED_TRACE(c.name);
        At(100.0);
        GameEntity& agent = Agent();
        CommandEntity& command = One(agent, EHumanState::Animation);
        command.AddAnimation(EHumanAnimatorAction::Drink);
        Frame();
        EXPECT_EQ(agent.animation().Action, EHumanAnimatorAction::Drink);
        EXPECT_EQ(agent.animationState().Status, EStateStatus::Running);

        // 100.2 lies inside the half second, so in the first case only the layer's status can
        // bring the end. 100.5 has an exact binary value, so rounding cannot blur the check right
        // at the limit.
        At(c.endsAt.value_or(100.5));
        if (c.endsAt) agent.ReplaceAnimationState(EStateStatus::Success);
        Frame();
        // Exactly half a second is not yet past the limit.
        EXPECT_EQ(StatusOf(command), c.endsAt ? EStateStatus::Success : EStateStatus::Running);
        if (!c.endsAt) {
            At(c.doneAt);
            Frame();
            EXPECT_EQ(StatusOf(command), EStateStatus::Success);
        }

        EXPECT_FALSE(agent.hasPause());
    }
}

TEST_F(AnimationStates, AShortAnimationWithoutLimitWaitsForTheLayer) {
    GameEntity& agent = Agent();
    CommandEntity& command = One(agent, EHumanState::AnimationNoPause);
    command.AddAnimation(EHumanAnimatorAction::PickUpFromTable);
    Frame();
    EXPECT_EQ(agent.animation().Action, EHumanAnimatorAction::PickUpFromTable);
    EXPECT_FALSE(agent.hasPause());
    // A hundred seconds is far past the half second that ends EHumanState::Animation, and this
    // state must still be waiting.
    At(200.0);
    Frame();
    EXPECT_EQ(StatusOf(command), EStateStatus::Running);

    agent.ReplaceAnimationState(EStateStatus::Success);
    Frame();
    EXPECT_EQ(StatusOf(command), EStateStatus::Success);
}

// --- Scripted animations ---

TEST_F(AnimationStates, ScriptedAnimationsHoldTheBatchUntilTheLayerEndsThem) {
    struct Case {
        const char* name;
        EHumanState state;
    };
    for (const Case c :
         {Case{"long", EHumanState::PlayLongAnimation}, Case{"looped", EHumanState::PlayLoopedAnimation}}) {
        SCOPED_TRACE(c.name);
        At(100.0);
        // A character just placed: its animation layer has not taken anything up yet.
        GameEntity& agent = Agent();
        const auto batch = Batch(agent, {c.state, EHumanState::Analytics});
        // Both components go on the command in both cases; the state decides which of them reaches
        // the agent.
        batch[0]->AddAnimationLong(EHumanAnimatorLongAction::GatherKneel);
        batch[0]->AddAnimationClipLoop(Clip("Sit.Enter"), Clip("Sit.Loop"));

        Frame();
        if (c.state == EHumanState::PlayLongAnimation) {
            EXPECT_EQ(agent.animationLong().Action, EHumanAnimatorLongAction::GatherKneel);
        } else {
            EXPECT_EQ(agent.animationClipLoop().Enter->Name(), "Sit.Enter");
            EXPECT_EQ(agent.animationClipLoop().Loop->Name(), "Sit.Loop");
        }
        // A minute has passed with clips of one second, so neither the clock nor the clip's length
        // ends the hold.
        At(160.0);
        Frame();
        EXPECT_EQ(StatusOf(*batch[0]), EStateStatus::Running);

        agent.ReplaceAnimationState(EStateStatus::Success);
        // One frame both ends the held command and runs the Analytics command behind it.
        Frame();

        EXPECT_EQ(StatusOf(*batch[0]), EStateStatus::Success);
        EXPECT_EQ(StatusOf(*batch[1]), EStateStatus::Success);
        EXPECT_FALSE(agent.hasAnimationLong());
        EXPECT_FALSE(agent.hasAnimationClipLoop());
    }
}

TEST_F(AnimationStates, ANewerBatchTakesOverAScriptedAnimation) {
    GameEntity& agent = Agent();
    CommandEntity& play = One(agent, EHumanState::PlayLongAnimation);
    play.AddAnimationLong(EHumanAnimatorLongAction::GatherKneel);
    Frame();
    CommandEntity& next = One(agent, EHumanState::Analytics);

    // Taking over needs two frames: the first fails the old command and clears its animation, and
    // the second runs the new command to its end.
    Frame();
    EXPECT_EQ(StatusOf(play), EStateStatus::Failure);
    EXPECT_FALSE(agent.hasAnimationLong());
    Frame();
    EXPECT_EQ(StatusOf(next), EStateStatus::Success);
}

TEST_F(AnimationStates, WaitingForTheAnimationEndsOnceNoneRuns) {
    struct Case {
        const char* name;
        std::optional<EStateStatus> status;
        bool waits;
    };
    // Only Running makes the command wait. An absent state passes as well, so an agent that has
    // not animated yet does not block its batch.
    const Case cases[] = {
        {"no animation state", std::nullopt, false},
        {"running", EStateStatus::Running, true},
        {"finished", EStateStatus::Success, false},
        {"idle", EStateStatus::Idle, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& agent = Agent();
        if (c.status) agent.AddAnimationState(*c.status);
        CommandEntity& command = One(agent, EHumanState::WaitAnimation);

        Frame();
        EXPECT_EQ(StatusOf(command), c.waits ? EStateStatus::Running : EStateStatus::Success);
        if (!c.waits) continue;
        agent.ReplaceAnimationState(EStateStatus::Success);
        Frame();
        EXPECT_EQ(StatusOf(command), EStateStatus::Success);
    }
}

} // namespace
} // namespace ActionStatesTests
