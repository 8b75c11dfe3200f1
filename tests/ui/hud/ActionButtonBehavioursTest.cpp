// The action buttons' scene behaviours and the scale-on-press button: which animator parameters
// they write and when, the press callback, and the scale run on real time.

#include "ui/hud/buttons/ActionButtonBehaviours.h"
#include "platform/anim/AnimationClock.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/hud/keys/ScaleAnimationButtonBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Platform::Anim::Animator;
using Platform::Anim::EAnimatorParameterType;
using Platform::Engine::SceneObject;
using Ui::Hud::Behaviours::ActionButtonBehaviour;
using Ui::Hud::Behaviours::ActionPressButtonBehaviour;

// Gets the reference through the behaviour's owner, which is the form SetParts takes. A
// default-made reference stands for a part that is gone.
template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

class ActionButtons : public ::testing::Test {
protected:
    // The parameter names and types must match what the button behaviours write. The method runs
    // while the members are being initialised and uses the clock, so the clock must be declared
    // above the animator.
    Animator& MakeAnimator(SceneObject& owner) {
        return owner.AddBehaviour<Animator>(
            clock, std::vector<Platform::Anim::AnimatorParameter>{{"Active", EAnimatorParameterType::Bool},
                                                                  {"Hidden", EAnimatorParameterType::Bool},
                                                                  {"Tapped", EAnimatorParameterType::Trigger}});
    }

    Support::Engine::HeadlessEngine engine;
    Platform::Anim::AnimationClock clock{engine.loop};
    SceneObject& object = engine.host.CreateObject("PrimaryButton");
    Platform::Ui::Button& button = object.AddBehaviour<Platform::Ui::Button>();
    Platform::Ui::Image& icon = object.CreateChild("Icon").AddBehaviour<Platform::Ui::Image>();
    Platform::Ui::Image& progress = object.CreateChild("Progress").AddBehaviour<Platform::Ui::Image>();
    // The animator sits on a child object of its own, so a test can deactivate it and leave the
    // button's object active.
    Animator& animator = MakeAnimator(object.CreateChild("Animator"));
};

TEST_F(ActionButtons, StatesAreWrittenOnlyWhileTheAnimatorRunsAndHiddenIsAppliedAgainOnEnable) {
    auto& behaviour = object.AddBehaviour<ActionButtonBehaviour>();
    behaviour.SetParts(RefTo(button), RefTo(icon), RefTo(progress), RefTo(animator));

    // With the animator's object inactive, SetActive and SetHidden must not write to it, yet the
    // hidden flag is still remembered by the behaviour.
    animator.Owner().SetActive(false);
    behaviour.SetActive(true);
    behaviour.SetHidden(true);
    EXPECT_TRUE(behaviour.IsHidden());
    // Bringing the animator back does not replay the skipped writes, so both parameters are still
    // false.
    animator.Owner().SetActive(true);
    EXPECT_FALSE(animator.GetBool("Active"));
    EXPECT_FALSE(animator.GetBool("Hidden"));

    // The other way for an animator not to run: its object is active but the animator itself is
    // disabled.
    animator.IsEnabled(false);
    behaviour.SetActive(true);
    EXPECT_FALSE(animator.GetBool("Active"));
    animator.IsEnabled(true);

    // The stored state reaches the animator once the button is enabled again.
    behaviour.Enabled(false);
    behaviour.Enabled(true);
    EXPECT_TRUE(animator.GetBool("Hidden"));

    // Restore resets the animator and the remembered flag together. If only the animator were
    // reset, the next enable would hide the button again.
    behaviour.Restore();
    EXPECT_TRUE(animator.GetBool("Active"));
    EXPECT_FALSE(animator.GetBool("Hidden"));
    EXPECT_FALSE(behaviour.IsHidden());
    behaviour.Tap();
    EXPECT_TRUE(animator.GetTrigger("Tapped"));
}

TEST_F(ActionButtons, FillSetsThePictureAndTheProgressAndClicksReachTheSubscriberUntilDisposed) {
    auto& behaviour = object.AddBehaviour<ActionButtonBehaviour>();
    behaviour.SetParts(RefTo(button), RefTo(icon), RefTo(progress), RefTo(animator));
    auto door = std::make_shared<const Platform::Ui::Sprite>("Door", 64.0f, 64.0f);
    behaviour.Fill(door, 0.5f);
    EXPECT_EQ(icon.GetSprite(), door);
    EXPECT_FLOAT_EQ(progress.FillAmount(), 0.5f);
    // Changes the fill alone, after Fill has set both the picture and the progress.
    behaviour.SetProgress(0.9f);
    EXPECT_FLOAT_EQ(progress.FillAmount(), 0.9f);

    int clicks = 0;
    Zelk::Extensions::ClickSubscription subscription = behaviour.Subscribe([&] { ++clicks; });
    button.Click();
    // The click before this line is counted and the one after it is not, so the total stays at 1.
    subscription.Dispose();
    button.Click();
    EXPECT_EQ(clicks, 1);
}

// With four empty references, each call has to pass over its missing part. Even a subscription
// made without a button can be disposed.
TEST_F(ActionButtons, APartThatIsGoneIsSkipped) {
    auto& behaviour = object.AddBehaviour<ActionButtonBehaviour>();
    behaviour.SetParts({}, {}, {}, {});
    behaviour.Restore();
    behaviour.Tap();
    behaviour.Fill(nullptr, 1.0f);
    Zelk::Extensions::ClickSubscription none = behaviour.Subscribe([] {});
    none.Dispose();
    EXPECT_FALSE(behaviour.IsHidden());
}

// Unlike ActionButtonBehaviour, this one writes its states to a disabled animator too, so both
// parameters are set at once.
TEST_F(ActionButtons, ThePressButtonWritesItsStatesWhateverTheAnimatorAndReportsTheFinger) {
    auto& behaviour = object.AddBehaviour<ActionPressButtonBehaviour>();
    behaviour.SetParts(RefTo(icon), RefTo(progress), RefTo(animator));
    animator.IsEnabled(false);
    behaviour.SetHidden(true);
    behaviour.SetActive(true);
    EXPECT_TRUE(animator.GetBool("Hidden"));
    EXPECT_TRUE(animator.GetBool("Active"));

    std::vector<bool> presses;
    behaviour.Subscribe([&](bool down) {
        presses.push_back(down);
        // A callback that leaves while it runs is not cut short.
        if (!down) behaviour.Unsubscribe();
    });
    Platform::Ui::PointerEventData data;
    behaviour.OnPointerDown(data);
    behaviour.OnPointerUp(data);
    behaviour.OnPointerDown(data);
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
}

class ScaleButton : public ::testing::Test {
protected:
    ScaleButton() {
        settings.Duration = 0.5f;
        // The curve rises from 1 at time 0 to 2 at time 1, so the expected scale is 1 plus the
        // elapsed share of the duration.
        settings.Curve = Platform::Tween::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f);
    }
    float Scale() const { return object.LocalScale().x; }
    // This behaviour is added without a frame loop, so the test moves the clock and calls the
    // update itself. That makes the time of each sample exact.
    void At(double seconds) {
        engine.time.SetRealtimeSinceStartup(seconds);
        scale.LateUpdate();
    }

    Support::Engine::HeadlessEngine engine;
    // The behaviour keeps the address of these settings, as the first test shows, so they must
    // live as long as it uses them.
    Ui::Hud::ScaleAnimationSettings settings;
    SceneObject& object = engine.host.CreateObject("Button");
    Ui::Hud::ScaleAnimationButtonBehaviour& scale =
        object.AddBehaviour<Ui::Hud::ScaleAnimationButtonBehaviour>(&engine.time);
    Platform::Ui::Button& button = object.AddBehaviour<Platform::Ui::Button>();
};

// The second call is ignored, and the check compares addresses because equal values would not tell
// the two settings apart.
TEST_F(ScaleButton, TheSettingsAreTakenOnlyOnce) {
    Ui::Hud::ScaleAnimationSettings other;
    scale.SetSettings(settings);
    scale.SetSettings(other);
    EXPECT_EQ(scale.Settings(), &settings);
    EXPECT_FLOAT_EQ(Ui::Hud::ScaleAnimationSettings{}.Duration, 1.0f);
}

TEST_F(ScaleButton, AClickScalesByTheCurveOnRealTimeAndTheRunEndsAtItsEndValue) {
    scale.SetSettings(settings);
    // Started long after the clock's start: the first update ends a run that never began.
    At(10.0);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    EXPECT_FALSE(scale.Enabled());

    button.Click();
    EXPECT_TRUE(scale.Enabled());
    // A quarter of a second into a run of 0.5 s is half the curve, which gives 1.5.
    At(10.25);
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
    At(10.5);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    // Reaching the full duration gives the end value but does not yet end the run. An update later
    // than that, at 10.6, switches the behaviour off.
    EXPECT_TRUE(scale.Enabled());
    At(10.6);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    EXPECT_FALSE(scale.Enabled());
}

// The click and the update after it share the same instant, so both the elapsed time and the
// duration are zero. The result must still be the curve's end value of 2, not a division of zero
// by zero.
TEST_F(ScaleButton, ARunOfNoLengthEndsAtOnceAtItsEndValue) {
    settings.Duration = 0.0f;
    scale.SetSettings(settings);
    At(3.0);
    button.Click();
    At(3.0);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    EXPECT_FALSE(scale.Enabled());
}

TEST_F(ScaleButton, TheFrameLoopDrivesItUntilTheRunEnds) {
    SceneObject& driven = engine.host.CreateObject("Driven");
    // Passing the loop as well lets the frames call the update, so this test does not use At.
    auto& behaviour = driven.AddBehaviour<Ui::Hud::ScaleAnimationButtonBehaviour>(&engine.time, &engine.loop);
    auto& press = driven.AddBehaviour<Platform::Ui::Button>();
    behaviour.SetSettings(settings);
    engine.loop.RunFrame();
    press.Click();
    engine.loop.RunFrame();
    // One frame is shorter than the 0.5 s run, so the scale must lie strictly between the curve's
    // two ends.
    EXPECT_GT(driven.LocalScale().x, 1.0f);
    EXPECT_LT(driven.LocalScale().x, 2.0f);
    engine.loop.RunFrames(20);
    EXPECT_FLOAT_EQ(driven.LocalScale().x, 2.0f);
    EXPECT_FALSE(behaviour.Enabled());
    // Off, it no longer follows the frames.
    driven.LocalScale(Platform::Vector3{1.0f, 1.0f, 1.0f});
    engine.loop.RunFrames(2);
    EXPECT_FLOAT_EQ(driven.LocalScale().x, 1.0f);
}

} // namespace
