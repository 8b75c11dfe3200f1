// Structure animation: signal animations (clips played, scrubbed and finished, animator parameters,
// rotations, scales), state animations by structure state, clip events gathered for the resource
// state machine, and the hand targets of interactions.

#include "SignalFixture.h"

#include "platform/anim/AnimationClock.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/tween/TweenManager.h"
#include "world/structures/signals/SignalAnimations.h"
#include "world/structures/signals/StructureAnimation.h"

#include <cmath>
#include <memory>

namespace StructuresTest {
namespace {

using Platform::Anim::AnimationClip;
using Platform::Anim::AnimationClipData;
using Platform::Anim::AnimationClipPtr;
using Platform::Anim::AnimationPlayer;

// With the default length of one second, normalised time and evaluated seconds are the same
// number, so Evaluate(0.5f) leaves a playing clip at 0.5. Tests that need the two to differ pass
// their own length, such as 0.5 for "Break".
AnimationClipPtr Clip(const std::string& name, float length = 1.0f) {
    return std::make_shared<const AnimationClip>(AnimationClipData{name, length, false, {}, {}});
}

// The clips here are moved by hand through Evaluate on the player, so each test decides exactly
// how far a clip has run. Only the rotation test runs frames of the engine loop.
struct Animation : SignalFixture {
    // Each call makes a new scene object, so two players in one test share neither object nor
    // state. The object holds the player; callers reach it again through Owner() to put the
    // behaviour under test beside it.
    AnimationPlayer& Player(std::vector<AnimationClipPtr> clips) {
        Platform::Engine::SceneObject& object = scene.CreateObject("Model");
        return object.AddBehaviour<AnimationPlayer>(clock, std::move(clips), true);
    }
    template <typename T>
    Platform::Engine::Ref<T> RefOf(T& behaviour) {
        // The word template is required: Owner() is called on a value of type T, so without it the
        // compiler would read the following angle bracket as a less-than sign. The reference is to
        // this very behaviour, not just to some T on the object.
        return behaviour.Owner().template GetBehaviourRefTo<T>(behaviour);
    }

    // The engine belongs to the base fixture and is therefore already built when the clock takes
    // its loop.
    Platform::Anim::AnimationClock clock{engine.loop};
};

// The step from 0.5 to 0.505 is 0.005 and is dropped; 0.52 is shown. Since 0.52 is more than a
// hundredth away from both 0.5 and 0.505, the test leaves open which of them the new value is
// compared with.
TEST_F(Animation, ChangesOfAHundredthOrLessAreNotShown) {
    AnimationPlayer& player = Player({Clip("Open")});
    auto& animation = player.Owner().AddBehaviour<AnimationPlayerSignalAnimationBehaviour>(RefOf(player), true);
    // Two outcomes count as no automatic play: a player that has no state yet, and one whose state
    // is stopped. The null check has to come first, as the right side dereferences the state.
    EXPECT_TRUE(player.CurrentState() == nullptr || !player.CurrentState()->IsPlaying()); // no automatic play
    animation.SetSignal(0.5, false);
    ASSERT_NE(animation.State(), nullptr);
    EXPECT_FALSE(animation.State()->IsPlaying()); // scrubbed, not played
    EXPECT_FLOAT_EQ(animation.State()->NormalizedTime(), 0.5f);
    animation.SetSignal(0.505, false);
    EXPECT_FLOAT_EQ(animation.State()->NormalizedTime(), 0.5f);
    animation.SetSignal(0.52, false);
    EXPECT_FLOAT_EQ(animation.State()->NormalizedTime(), 0.52f);
}

// Here the value of the signal does not matter, only that one arrives: 0.3, 0.6 and 0.9 never
// appear as the clip's time.
TEST_F(Animation, WithoutScrubbingTheDefaultClipPlaysAndIsReplayedOnlyOnceItStopped) {
    AnimationPlayer& player = Player({Clip("Shake", 1.0f)});
    auto& animation = player.Owner().AddBehaviour<AnimationPlayerSignalAnimationBehaviour>(RefOf(player), false);
    animation.SetSignal(0.3, false);
    ASSERT_NE(animation.State(), nullptr);
    EXPECT_TRUE(animation.State()->IsPlaying());
    // Half of the one-second clip has run. If the next signal were scrubbed the time would read
    // 0.6, and if it restarted the clip it would read 0, so 0.5 proves that it did neither.
    player.Evaluate(0.5f);
    animation.SetSignal(0.6, false); // still running: left alone
    EXPECT_FLOAT_EQ(animation.State()->NormalizedTime(), 0.5f);
    // The total is now 1.5 seconds, past the clip's length of 1, so the clip has stopped and the
    // next signal may start it again.
    player.Evaluate(1.0f);
    animation.SetSignal(0.9, false); // at its end: played again from the start
    EXPECT_FLOAT_EQ(animation.State()->NormalizedTime(), 0.0f);
}

// Both halves add to the same counter, so the expected values run on: 1 after the single clip, 2
// after the last of three.
TEST_F(Animation, AFullSignalWithOneClipCompletesAtOnceAndWithThreePlaysTheLastFirst) {
    int completed = 0;
    AnimationPlayer& single = Player({Clip("Open")});
    auto& once = single.Owner().AddBehaviour<AnimationPlayerSignalAnimationBehaviour>(RefOf(single), true);
    once.Subscribe([&completed] { ++completed; });
    // A first partial signal gives the behaviour a state, so the null state checked below means
    // that the state was let go and not that there never was one.
    once.SetSignal(0.5, false);
    once.SetSignal(1.0, true);
    // No Evaluate stands between the full signal and this check: with a single clip the callback
    // runs inside SetSignal.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(once.State(), nullptr);

    AnimationPlayer& three = Player({Clip("Idle"), Clip("Open"), Clip("Break", 0.5f)});
    auto& last = three.Owner().AddBehaviour<AnimationPlayerSignalAnimationBehaviour>(RefOf(three), false);
    last.Subscribe([&completed] { ++completed; });
    last.SetSignal(0.3, false);
    last.SetSignal(1.0, true);
    ASSERT_NE(last.State(), nullptr);
    EXPECT_EQ(last.State()->Clip()->Name(), "Break");
    // Still 1, because with three clips the callback waits for "Break" to end and is not called by
    // the full signal itself.
    EXPECT_EQ(completed, 1);
    // 0.6 seconds passes the 0.5 second length of "Break". That end calls the subscriber and
    // clears the state.
    three.Evaluate(0.6f);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(last.State(), nullptr);
    // Unsubscribed, finishing calls nobody.
    last.Unsubscribe();
    // This repeats the sequence that raised the counter from 1 to 2, so an unchanged 2 can only
    // come from the missing subscriber.
    last.SetSignal(1.0, true);
    three.Evaluate(0.6f);
    EXPECT_EQ(completed, 2);
}

// Both behaviours drive one animator and differ only in type and parameter. Progress writes the
// value itself to a float, while Activation writes a bool that is true at 0 and false on the full
// signal.
TEST_F(Animation, AnAnimatorGetsTheProgressOrAnActivationBoolThatHoldsUntilFullyOn) {
    Platform::Engine::SceneObject& object = scene.CreateObject("Lamp");
    auto& animator = object.AddBehaviour<Platform::Anim::Animator>(
        clock,
        std::vector<Platform::Anim::AnimatorParameter>{{"Open", Platform::Anim::EAnimatorParameterType::Float},
                                                       {"Closed", Platform::Anim::EAnimatorParameterType::Bool}});
    auto& progress =
        object.AddBehaviour<AnimatorSignalAnimationBehaviour>(RefOf(animator), EAnimationType::Progress, "Open");
    auto& activation =
        object.AddBehaviour<AnimatorSignalAnimationBehaviour>(RefOf(animator), EAnimationType::Activation, "Closed");
    progress.SetSignal(0.25, false);
    EXPECT_FLOAT_EQ(animator.GetFloat("Open"), 0.25f);
    activation.SetSignal(0.0, false);
    EXPECT_TRUE(animator.GetBool("Closed"));
    activation.SetSignal(1.0, true);
    EXPECT_FALSE(animator.GetBool("Closed"));
    // The type 5 is accepted when the behaviour is added and rejected only when a signal arrives.
    // An exception thrown here would fall outside EXPECT_THROW and fail the test.
    auto& wrong =
        object.AddBehaviour<AnimatorSignalAnimationBehaviour>(RefOf(animator), static_cast<EAnimationType>(5), "Open");
    EXPECT_THROW(wrong.SetSignal(0.5, false), Platform::ArgumentOutOfRangeException);
}

TEST_F(Animation, RotationsFollowTheValueOrTurnOverTheirDurationOnAFullSignal) {
    Platform::Tween::TweenManager tweens(engine.time);
    // The loop has to know the manager for RunFrames to advance its tweens. The manager is a local
    // of this test, so the loop must be given null again before the test returns.
    engine.loop.Tweens(&tweens);
    Platform::Engine::SceneObject& wheel = scene.CreateObject("Wheel");
    auto& progress = wheel.AddBehaviour<RotateSignalAnimationBehaviour>(tweens, Platform::Vector3{0, 90, 0},
                                                                        EAnimationType::Progress, 1.0f);
    progress.SetSignal(1.0, true);
    // A quarter turn about y carries the forward vector (0, 0, 1) to (1, 0, 0), so x near 1 means
    // the full 90 degrees. No frame has run, so a Progress rotation is applied at once and the
    // duration of 1.0 plays no part.
    EXPECT_NEAR((wheel.LocalRotation() * Platform::Vector3{0, 0, 1}).x, 1.0f, 1e-4);

    Platform::Engine::SceneObject& gate = scene.CreateObject("Gate");
    auto& activation = gate.AddBehaviour<RotateSignalAnimationBehaviour>(tweens, Platform::Vector3{0, 90, 0},
                                                                         EAnimationType::Activation, 0.5f);
    activation.SetSignal(0.5, false); // not full: stays as it is
    engine.loop.RunFrames(10);
    // The forward vector still points along z, so the half signal started no turn even though ten
    // frames passed.
    EXPECT_NEAR((gate.LocalRotation() * Platform::Vector3{0, 0, 1}).z, 1.0f, 1e-4);
    activation.SetSignal(1.0, true);
    // The ten frames must together cover the 0.5 duration, or the gate would be checked in
    // mid-turn.
    engine.loop.RunFrames(10);
    EXPECT_NEAR((gate.LocalRotation() * Platform::Vector3{0, 0, 1}).x, 1.0f, 1e-4);
    // This is reached even after a failed check, because the test uses EXPECT and not ASSERT,
    // which would return early and leave the loop with a pointer to a dead manager.
    engine.loop.Tweens(nullptr);
}

// For a signal of 0.25 the y of both position and scale is 1 - 0.25 = 0.75, while x and z keep 0
// and 1. These numbers are exact in binary, so the vectors can be compared without a tolerance.
TEST_F(Animation, AScaleSinksAndFlattensItsObject) {
    Platform::Engine::SceneObject& heap = scene.CreateObject("Heap");
    auto& scale = heap.AddBehaviour<ScaleSignalAnimationBehaviour>();
    scale.SetSignal(0.25, false);
    EXPECT_EQ(heap.LocalPosition(), (Platform::Vector3{0, 0.75f, 0}));
    EXPECT_EQ(heap.LocalScale(), (Platform::Vector3{1, 0.75f, 1}));
}

// One scene object carries the player, the listener for clip events and the behaviour that joins
// them to the structure. The tests then play the part of the systems by changing components and
// calling the behaviour themselves.
struct StateAnimation : Animation {
    // The member initialisers below run before this body, so the entity already exists when Link
    // is called and the null pointers are replaced here.
    StateAnimation() {
        AnimationPlayer& model = Player({Clip("Idle"), Clip("Pick"), Clip("Used")});
        player = &model;
        listener = &model.Owner().AddBehaviour<StructureAnimationListenerBehaviour>();
        // The player and listener must be there first, since the behaviour takes references to
        // both. The last value of each entry decides how its clip is shown: true for PickUp makes
        // it follow the signal, false lets it play.
        behaviour = &model.Owner().AddBehaviour<StructureAnimationPlayerBehaviour>(
            RefOf(*listener), RefOf(model), EStructureAnimationType::Tree,
            std::vector<ResourceStateAnimation>{{EStructureState::Idle, model.Clips()[0], false},
                                                {EStructureState::PickUp, model.Clips()[1], true},
                                                {EStructureState::Used, model.Clips()[2], false}});
        behaviour->Link(tree, structures);
    }

    // The component is replaced before the call because the handler is given nothing but the
    // entity and has to find the new state there.
    void SetState(EStructureState state) {
        tree.ReplaceStructureState(state);
        behaviour->OnStructureStateChanged(tree);
    }

    StructureEntity& tree = *structures.CreateEntity();
    AnimationPlayer* player = nullptr;
    StructureAnimationListenerBehaviour* listener = nullptr;
    StructureAnimationPlayerBehaviour* behaviour = nullptr;
};

// Nothing but Link has run, so the Idle state, the Tree type and both listener registrations come
// from it.
TEST_F(StateAnimation, LinkingStartsIdleWithTheResourceTypeAndListens) {
    EXPECT_EQ(tree.structureState().State, EStructureState::Idle);
    EXPECT_EQ(tree.animationStructureState().Current, EStructureAnimationType::Tree);
    EXPECT_EQ(tree.animationStructureState().Next, EStructureAnimationType::None);
    EXPECT_EQ(tree.onStructureStateChangedListener().Reference, behaviour);
    EXPECT_EQ(tree.onSignalChangedListeners().Listeners->size(), 1u);
    // Unlinking undoes the two registrations differently: the state listener's component is
    // removed, while the component with the signal listeners stays and its list is emptied.
    behaviour->Unlink();
    EXPECT_FALSE(tree.hasOnStructureStateChangedListener());
    EXPECT_TRUE(tree.onSignalChangedListeners().Listeners->empty());
}

TEST_F(StateAnimation, EachStatePlaysItsClipAScrubbedOneFollowsTheSignalAndAStateWithoutOneStopsAll) {
    SetState(EStructureState::PickUp);
    ASSERT_NE(behaviour->State(), nullptr);
    EXPECT_EQ(behaviour->State()->Clip()->Name(), "Pick");
    EXPECT_FALSE(behaviour->State()->IsPlaying());
    tree.ReplaceSignal(0.4);
    behaviour->OnSignalChanged(tree);
    EXPECT_FLOAT_EQ(behaviour->State()->NormalizedTime(), 0.4f);
    // The pointer is kept because State() gives null after the next change, and the test still has
    // to see that the old clip was stopped.
    Platform::Anim::AnimationState* picked = behaviour->State();
    SetState(EStructureState::PickUpEnd); // no entry
    EXPECT_EQ(behaviour->State(), nullptr);
    EXPECT_FALSE(picked->IsPlaying());
    // With no current state there is no end to wait for, so the callback is refused and false
    // tells the caller that it will not come.
    EXPECT_FALSE(behaviour->Subscribe([] {}));
    SetState(EStructureState::Used);
    tree.ReplaceSignal(0.9);
    behaviour->OnSignalChanged(tree); // a played clip is not scrubbed
    // No Evaluate has run since the Used clip started, so its time is still 0. Scrubbing would
    // have moved it to 0.9.
    EXPECT_FLOAT_EQ(behaviour->State()->NormalizedTime(), 0.0f);
}

TEST_F(StateAnimation, SubscribersOfTheEndKeepEarlierCallbacks) {
    SetState(EStructureState::Used);
    std::vector<std::string> ends;
    EXPECT_TRUE(behaviour->Subscribe([&ends] { ends.push_back("first"); }));
    EXPECT_TRUE(behaviour->Subscribe([&ends] { ends.push_back("second"); }));
    // 1.1 seconds passes the clip's one-second length, so its end is reached in a single step.
    player->Evaluate(1.1f);
    EXPECT_EQ(ends, (std::vector<std::string>{"first", "second"}));
}

// Calls are written down as text in the order they arrive, so one comparison checks which were
// made, how often and with what.
class RecordingResourceFsm final : public IResourceFsm {
public:
    void Process(StructureEntity& structure) override {
        std::string keys;
        // Each key gets its own semicolon, so one call with two keys reads "process Hit;Fall;" and
        // cannot be confused with two separate calls.
        for (const std::string& key : structure.animationExecuteEvent().List) keys += key + ";";
        calls.push_back("process " + keys);
    }
    void SetState(StructureEntity&, EStructureAnimationType state) override {
        calls.push_back("state " + std::to_string(static_cast<int>(state)));
    }
    void Refresh(StructureEntity&) override { calls.push_back("refresh"); }
    std::vector<std::string> calls;
};

TEST_F(StateAnimation, TwoClipEventsOfOneFrameReachTheStateMachineAsOneList) {
    RecordingResourceFsm fsm;
    StructurePassAnimationExecuteEventToStateSystem events({fsm}, structures);
    StructureNextAnimationStateSystem next({fsm}, structures);
    // A function name other than "ExecuteEvent" is turned down with false and adds nothing to the
    // list; the key "Hit" alone is not enough.
    EXPECT_FALSE(listener->OnAnimationEvent("Footstep", "Hit"));
    EXPECT_TRUE(listener->OnAnimationEvent("ExecuteEvent", "Hit"));
    listener->ExecuteEvent("Fall");
    RunOnce(events);
    EXPECT_EQ(fsm.calls, std::vector<std::string>{"process Hit;Fall;"});
    // Without a resource type, and from an unlinked listener, nothing goes.
    tree.ReplaceAnimationStructureState(EStructureAnimationType::None, EStructureAnimationType::None);
    listener->ExecuteEvent("Again");
    RunOnce(events);
    behaviour->Unlink();
    listener->ExecuteEvent("Gone");
    // The three are Hit, Fall and Again. Passing the events on does not clear the list, the
    // missing type stops only the delivery, and "Gone" was never added because the listener was
    // unlinked by then.
    EXPECT_EQ(tree.animationExecuteEvent().List.size(), 3u);
    EXPECT_EQ(fsm.calls.size(), 1u);

    tree.AddNextAnimationStructureState(EStructureAnimationType::Berries);
    RunOnce(next);
    EXPECT_EQ(fsm.calls.back(), "state 3");
    // The request is used up once handed over, so a later run cannot apply the same state again.
    EXPECT_FALSE(tree.hasNextAnimationStructureState());
}

TEST_F(Animation, TheIkHandsChildGivesItsTargetsAndFists) {
    Platform::Engine::SceneObject& left = scene.CreateObject("Left");
    Platform::Engine::SceneObject& right = scene.CreateObject("Right");
    Platform::Engine::SceneObject& object = scene.CreateObject("Pump");
    StructureEntity& pump = *structures.CreateEntity();
    // Link copies the behaviour's settings to the entity: both hand targets go into one component,
    // and the fists into another as a single value covering both hands.
    object.AddBehaviour<StructureIkHandsBehaviour>(left.GetRef(), right.GetRef(), Ecs::Games::EIKFists::Right)
        .Link(pump, structures);
    EXPECT_EQ(pump.ikHandTargets().LeftHandTarget.Get(), &left);
    EXPECT_EQ(pump.ikHandTargets().RightHandTarget.Get(), &right);
    EXPECT_EQ(pump.ikActiveFists().Value, Ecs::Games::EIKFists::Right);
}

} // namespace
} // namespace StructuresTest
