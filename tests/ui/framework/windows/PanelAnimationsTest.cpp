// Panel view animations: where each step lands in the sequence, the delay threshold, the "from"
// values written before the first frame, the lengths returned, the backward close and the close
// completion, and each step's Reset.

#include "platform/engine/WorldPose.h"
#include "platform/tween/Rotation.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/framework/windows/animations/AnimationSteps.h"
#include "ui/framework/windows/animations/PanelViewAnimationBehaviour.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace PanelAnimationsTest {
namespace {

using namespace Tarvesk::Windows;
using Platform::Color;
using Platform::Vector2;
using Platform::Vector3;
using Platform::Tween::EEase;
using Types::AppendType;

// One animated object: a rectangle, an image (the graphic), a canvas group and the behaviour.
class Animations : public ::testing::Test {
protected:
    // Runs after the member initializers, so object already exists here. The three pointers refer
    // to behaviours held by the object and are not to be deleted.
    Animations() {
        rect = &object.AddBehaviour<Platform::Ui::RectTransform>();
        image = &object.AddBehaviour<Platform::Ui::Image>();
        group = &object.AddBehaviour<Platform::Ui::CanvasGroup>();
    }

    // Linear easing is what lets the tests work out values by plain division: 0.05 s into a 0.2 s
    // step is a quarter of the way.
    template <typename TStep>
    std::unique_ptr<TStep> Step(float duration, AppendType append = AppendType::Append) {
        auto step = std::make_unique<TStep>();
        step->Duration = duration;
        step->AppendType = append;
        step->Ease = EEase::Linear;
        return step;
    }
    // The alpha range stays at the step's defaults, which run from 0 to 1: the first test reads
    // 0.25 after a quarter of the duration.
    std::unique_ptr<FadeCanvasGroupAnimationStep> Fade(float duration, AppendType append = AppendType::Append) {
        auto step = Step<FadeCanvasGroupAnimationStep>(duration, append);
        step->CanvasGroup = object.GetBehaviourRefTo(*group);
        return step;
    }
    std::unique_ptr<ScaleAnimationStep> Scale(float duration, AppendType append) {
        auto step = Step<ScaleAnimationStep>(duration, append);
        step->Rect = object.GetBehaviourRefTo(*rect);
        step->FromScale = {0.0f, 0.0f, 0.0f};
        step->ToScale = {1.0f, 1.0f, 1.0f};
        return step;
    }
    // From and the end value keep their defaults, 0 to 1, so the fill amount equals the elapsed
    // share of the duration.
    std::unique_ptr<SetFillAmountAnimationStep> Fill(float duration, AppendType append) {
        auto step = Step<SetFillAmountAnimationStep>(duration, append);
        step->Target = object.GetBehaviourRefTo(*image);
        return step;
    }

    // The lists own their steps through unique pointers, so they are taken by value and moved on.
    // Each call adds another behaviour to the same object, which is why the tests that need a
    // second one create a separate object for it.
    PanelViewAnimationBehaviour& Behaviour(PanelViewAnimationBehaviour::Steps open, bool backwards = false,
                                           PanelViewAnimationBehaviour::Steps close = {}) {
        return object.AddBehaviour<PanelViewAnimationBehaviour>(scene.tweens, std::move(open), backwards,
                                                                std::move(close));
    }
    // The fold over the comma operator pushes the steps from left to right, so the argument order
    // is the list order, which decides what a Join or Append refers to. A braced initializer list
    // would not do: its elements are const, and a unique pointer cannot be moved out of it.
    template <typename... TSteps>
    static PanelViewAnimationBehaviour::Steps List(std::unique_ptr<TSteps>... steps) {
        PanelViewAnimationBehaviour::Steps list;
        (list.push_back(std::move(steps)), ...);
        return list;
    }

    // The argument is the frame length in seconds, so Frames(5) is 0.05 s of animation. It must be
    // declared before object, whose initializer uses the scene's canvas.
    Support::Windows::PanelScene scene{0.01};
    Platform::Engine::SceneObject& object = scene.mainCanvas->CreateChild("Animated");
    Platform::Ui::RectTransform* rect = nullptr;
    Platform::Ui::Image* image = nullptr;
    Platform::Ui::CanvasGroup* group = nullptr;
};

TEST_F(Animations, JoinedStepsStartWithTheAppendedOneAndAnAppendWaitsForAllOfThem) {
    // The fade, the scale and the first fill all start at 0 and end at 0.2, 0.1 and 0.3 s. The
    // last fill therefore runs from 0.3 to 0.4 s, although the step that was appended before it
    // lasts just 0.2 s.
    PanelViewAnimationBehaviour& animation = Behaviour(
        List(Fade(0.2f), Scale(0.1f, AppendType::Join), Fill(0.3f, AppendType::Join), Fill(0.1f, AppendType::Append)));
    // The last fill starts after the longest of the three that started together.
    EXPECT_FLOAT_EQ(animation.Open({}), 0.4f);
    // At 0.05 s the fade is at 0.05 / 0.2 = 0.25, the scale at 0.05 / 0.1 = 0.5, and the first
    // fill at 0.05 / 0.3, about 0.167.
    scene.Frames(5);
    EXPECT_NEAR(group->Alpha(), 0.25f, 1e-3f);
    EXPECT_NEAR(object.LocalScale().x, 0.5f, 1e-3f);
    EXPECT_NEAR(image->FillAmount(), 0.05f / 0.3f, 1e-3f);
    // Now at 0.35 s, which is 0.05 s into the last fill's 0.1 s. That fill has started again from
    // 0, so the image shows 0.5 and not the full amount the first fill reached.
    scene.Frames(30);
    EXPECT_NEAR(image->FillAmount(), 0.5f, 1e-3f);
}

TEST_F(Animations, ADelayCountsFromAHundredthOfASecond) {
    auto small = Fade(0.2f);
    // Half the threshold: the delay is dropped altogether, and the length stays 0.2 s instead of
    // becoming 0.205 s.
    small->Delay = 0.005f;
    EXPECT_FLOAT_EQ(Behaviour(List(std::move(small))).Open({}), 0.2f);

    Platform::Engine::SceneObject& other = scene.mainCanvas->CreateChild("Other");
    Platform::Ui::CanvasGroup& otherGroup = other.AddBehaviour<Platform::Ui::CanvasGroup>();
    auto counted = Step<FadeCanvasGroupAnimationStep>(0.2f);
    counted->CanvasGroup = other.GetBehaviourRefTo(otherGroup);
    // Exactly the threshold, which already counts: 0.01 + 0.2 = 0.21 s. The pair of cases fixes
    // the comparison as "at least", not "more than".
    counted->Delay = 0.01f;
    auto& delayed = other.AddBehaviour<PanelViewAnimationBehaviour>(scene.tweens, List(std::move(counted)), false,
                                                                    PanelViewAnimationBehaviour::Steps{});
    EXPECT_NEAR(delayed.Open({}), 0.21f, 1e-6f);
}

TEST_F(Animations, FromValuesAreInPlaceBeforeTheFirstFrameAndAMoveStartsWhereTheObjectIs) {
    // The move runs on an object of its own, so the anchored move does not shift it.
    Platform::Engine::SceneObject& mover = scene.mainCanvas->CreateChild("Mover");
    Platform::Ui::RectTransform& moverRect = mover.AddBehaviour<Platform::Ui::RectTransform>();
    mover.LocalPosition({5.0f, 6.0f, 0.0f});
    auto fade = Step<FadeAnimationStep>(0.2f);
    fade->Target = object.GetBehaviourRefTo<Platform::Ui::AGraphic>(*image);
    fade->FromAlpha = 0.3f;
    auto anchored = Step<MoveAnchoredAnimationStep>(0.2f, AppendType::Join);
    anchored->Rect = object.GetBehaviourRefTo(*rect);
    // The anchored position has two components, so the 99 in z must leave no trace; the check
    // below expects (10, 20).
    anchored->FromPosition = {10.0f, 20.0f, 99.0f};
    anchored->ToPosition = {0.0f, 0.0f, 0.0f};
    // The one Append after the start of the list. It waits for the fade and the anchored move, so
    // it begins at 0.2 s, and the steps joined after it begin there too. Their start values must
    // be written long before they play.
    auto move = Step<MoveAnimationStep>(0.2f, AppendType::Append);
    move->Rect = mover.GetBehaviourRefTo(moverRect);
    // Set far from where the object stands, so that using it would show: the mover has to remain
    // at (5, 6, 0) after Open.
    move->FromPosition = {-100.0f, -100.0f, 0.0f};
    move->ToPosition = {50.0f, 6.0f, 0.0f};
    auto rotate = Step<RotateAnimationStep>(0.2f, AppendType::Join);
    rotate->Rect = object.GetBehaviourRefTo(*rect);
    rotate->From = {0.0f, 0.0f, 90.0f};
    rotate->To = {0.0f, 0.0f, 0.0f};
    auto scale = Scale(0.2f, AppendType::Join);
    auto color = Step<SetColorAnimationStep>(0.2f, AppendType::Join);
    // The type is named explicitly because the step refers to a graphic in general. Deduced from
    // the argument, the reference would be one to an Image.
    color->Target = object.GetBehaviourRefTo<Platform::Ui::AGraphic>(*image);
    color->From = {1.0f, 0.0f, 0.0f, 1.0f};
    color->To = {0.0f, 0.0f, 1.0f, 1.0f};
    auto fill = Fill(0.2f, AppendType::Join);
    fill->From = 0.25f;
    auto size = Step<SetSizeAnimationStep>(0.2f, AppendType::Join);
    size->Rect = object.GetBehaviourRefTo(*rect);
    size->FromSize = 40.0f;
    size->EndSize = 80.0f;
    // Makes the step work on the height, so the check below reads the y component of the size.
    size->Axis = Platform::Ui::EAxis::Vertical;
    auto groupFade = Fade(0.2f, AppendType::Join);
    groupFade->FromAlpha = 0.1f;

    PanelViewAnimationBehaviour& animation =
        Behaviour(List(std::move(fade), std::move(anchored), std::move(move), std::move(rotate), std::move(scale),
                       std::move(color), std::move(fill), std::move(size), std::move(groupFade)));
    // No frame runs between this call and the checks, so what they read was written by Open
    // itself, including the values of steps that start at 0.2 s.
    animation.Open({});
    // Written at once, in list order (the colour step's alpha comes after the fade's).
    EXPECT_EQ(image->GetColor(), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{10.0f, 20.0f}));
    EXPECT_EQ(object.LocalScale(), (Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(rect->Size().y, 40.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.1f);
    EXPECT_NEAR(Platform::Tween::ToEuler(object.LocalRotation()).z, 90.0f, 1e-3f);
    // The move has no from: the object stays where it was until the move runs (after 0.2 s).
    EXPECT_EQ(mover.LocalPosition(), (Vector3{5.0f, 6.0f, 0.0f}));
    // At 0.3 s the move is halfway through its 0.2 s: from 5 to 50 in x, that is 27.5. Starting
    // from FromPosition it would be at -25. One frame covers 2.25, so the tolerance of 0.5 also
    // notices a start that is one frame off.
    scene.Frames(30);
    EXPECT_NEAR(mover.LocalPosition().x, 27.5f, 0.5f);
}

TEST_F(Animations, BackwardCloseLastsAsLongAsTheOpenAndDeactivatesWhenItReachesTheStart) {
    // The fade takes 0 to 0.2 s and the fill 0.2 to 0.3 s. Played backwards, the fill runs first
    // and the fade last, so the alpha reaches 0 at the very end of the close.
    PanelViewAnimationBehaviour& animation = Behaviour(List(Fade(0.2f), Fill(0.1f, AppendType::Append)), true);
    EXPECT_FLOAT_EQ(animation.Open({}), 0.3f);
    // One frame more than the 30 the animation needs, so rounding in the summed frame times cannot
    // leave it just short of its end.
    scene.Frames(31);
    int closed = 0;
    EXPECT_FLOAT_EQ(animation.Close([&closed] { ++closed; }), 0.3f);
    // 0.29 s into the close there is one frame to go: the alpha is about 0.05, the object is still
    // active and the callback has not run.
    scene.Frames(29);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(closed, 0);
    EXPECT_GT(group->Alpha(), 0.0f);
    // Crosses the end with one frame to spare. The callback count must be exactly 1, so the extra
    // frame must not run it again.
    scene.Frames(2);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

// The ends with nothing to play: each calls back at once and returns 0.
struct EmptyCase {
    const char* name;
    bool backwards;
    bool open; // Open, else Close
    bool deactivates;
};

void PrintTo(const EmptyCase& tested, std::ostream* out) { *out << tested.name; }

// The parameter interface is added beside the Animations fixture, which gives the parameterized
// tests the same object and helpers without making the plain TEST_F tests need a parameter.
class EmptyAnimations : public Animations, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(EmptyAnimations, CallBackAtOnceAndReturnZero) {
    const EmptyCase& tested = GetParam();
    // Both step lists are empty in every case; the cases differ in the direction flag and in
    // whether Open or Close is called.
    PanelViewAnimationBehaviour& animation = Behaviour({}, tested.backwards, {});
    int called = 0;
    const float length =
        tested.open ? animation.Open([&called] { ++called; }) : animation.Close([&called] { ++called; });
    // An exact comparison is right here: with nothing to play, the result is a plain zero and not
    // a sum of durations. The callback has already run, as no frame has passed since the call.
    EXPECT_EQ(length, 0.0f);
    EXPECT_EQ(called, 1);
    // Deactivation belongs to closing. An Open with no steps leaves the object active, and a Close
    // with no steps still switches it off.
    EXPECT_EQ(object.ActiveSelf(), !tested.deactivates);
}

// The three flags are backwards, open and deactivates, in that order. The last row asks for a
// backward close although there is no open animation to reverse.
const EmptyCase EmptyCases[] = {
    {"OpenWithoutSteps", false, true, false},
    {"CloseWithoutSteps", false, false, true},
    {"BackwardCloseOfAnEmptyOpen", true, false, true},
};

INSTANTIATE_TEST_SUITE_P(Animations, EmptyAnimations, ::testing::ValuesIn(EmptyCases),
                         [](const ::testing::TestParamInfo<EmptyCase>& tested) {
                             return std::string(tested.param.name);
                         });

TEST_F(Animations, CloseStepsPlayForwardAndTheCompletionRunsAtTheirEnd) {
    // The direction flag is false, so the close list is used; the open list is empty and plays no
    // part in it.
    PanelViewAnimationBehaviour& animation = Behaviour({}, false, List(Fade(0.1f)));
    int closed = 0;
    EXPECT_FLOAT_EQ(animation.Close([&closed] { ++closed; }), 0.1f);
    // 0.09 of 0.1 s, so the object must still be active. Two more frames pass the end, and only
    // then is it switched off.
    scene.Frames(9);
    EXPECT_TRUE(object.ActiveSelf());
    scene.Frames(2);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(closed, 1);
}

TEST_F(Animations, AnOpenStopsTheRunningAnimationUncompletedAndADestroyedTargetEndsItsTween) {
    PanelViewAnimationBehaviour& animation = Behaviour(List(Fade(0.2f)), false, List(Fade(0.2f)));
    int opened = 0;
    animation.Open([&opened] { ++opened; });
    scene.Frames(5);
    // Comes 0.05 s into the first animation and passes no callback of its own. The 30 frames after
    // it are more than the 0.2 s that either needs, so a count of 0 means the first callback was
    // dropped, not postponed.
    animation.Open({});
    scene.Frames(30);
    EXPECT_EQ(opened, 0);

    // Steps of another object whose target goes mid-play.
    Platform::Engine::SceneObject& target = scene.mainCanvas->CreateChild("Target");
    Platform::Ui::CanvasGroup& targetGroup = target.AddBehaviour<Platform::Ui::CanvasGroup>();
    auto fade = Step<FadeCanvasGroupAnimationStep>(0.2f);
    fade->CanvasGroup = target.GetBehaviourRefTo(targetGroup);
    // The behaviour sits on an object other than the one it animates. Destroying the target
    // therefore leaves the behaviour and its sequence in place, with a step that has lost its
    // target.
    Platform::Engine::SceneObject& holder = scene.mainCanvas->CreateChild("Holder");
    auto& other = holder.AddBehaviour<PanelViewAnimationBehaviour>(scene.tweens, List(std::move(fade)), false,
                                                                   PanelViewAnimationBehaviour::Steps{});
    int done = 0;
    other.Open([&done] { ++done; });
    scene.Frames(3);
    // 0.03 s into a fade of 0.2 s, so most of the tween is still to come when its target goes.
    target.Destroy();
    scene.Frames(30);
    EXPECT_EQ(done, 1); // the sequence ran on; the destroyed target was not touched
}

// Each step's Reset puts its target back to its start value.
struct ResetCase {
    const char* name;
    // Takes the base fixture, and each case casts it to StepResets. The cast is valid because the
    // one caller, the TEST_P below, passes a fixture derived from StepResets; calling a case with
    // a plain Animations would be undefined behaviour.
    std::function<void(Animations&)> run;
};

void PrintTo(const ResetCase& tested, std::ostream* out) { *out << tested.name; }

// The fixture's members are protected, and the cases are free lambdas outside the class, so these
// accessors are their way to reach them.
class StepResets : public Animations, public ::testing::WithParamInterface<ResetCase> {
public:
    Platform::Engine::SceneObject& Object() { return object; }
    Platform::Ui::RectTransform& Rect() { return *rect; }
    Platform::Ui::Image& Picture() { return *image; }
    Platform::Ui::CanvasGroup& Group() { return *group; }
    Support::Windows::PanelScene& Scene() { return scene; }
};

TEST_P(StepResets, PutTheTargetBackToItsStart) { GetParam().run(*this); }

// Most cases set up a step, call Reset directly and read the target, with no sequence or frame
// involved. A case has to pick a start value that differs from what the target already holds, or
// it would pass with a Reset that does nothing.
const ResetCase ResetCases[] = {
    {"Fade",
     [](Animations& base) {
         auto& self = static_cast<StepResets&>(base);
         FadeAnimationStep step;
         step.Target = self.Object().GetBehaviourRefTo<Platform::Ui::AGraphic>(self.Picture());
         step.FromAlpha = 0.4f;
         // White and opaque beforehand, so the two checks separate what changes from what must
         // not: alpha goes to 0.4 while red stays at 1.
         self.Picture().SetColor({1.0f, 1.0f, 1.0f, 1.0f});
         step.Reset();
         EXPECT_FLOAT_EQ(self.Picture().GetColor().a, 0.4f);
         EXPECT_FLOAT_EQ(self.Picture().GetColor().r, 1.0f);
     }},
    {"FadeCanvasGroup",
     [](Animations& base) {
         auto& self = static_cast<StepResets&>(base);
         FadeCanvasGroupAnimationStep step;
         step.CanvasGroup = self.Object().GetBehaviourRefTo(self.Group());
         step.FromAlpha = 0.2f;
         step.Reset();
         EXPECT_FLOAT_EQ(self.Group().Alpha(), 0.2f);
     }},
    {"MoveAnchored",
     [](Animations& base) {
         auto& self = static_cast<StepResets&>(base);
         MoveAnchoredAnimationStep step;
         step.Rect = self.Object().GetBehaviourRefTo(self.Rect());
         // The z value has no place in an anchored position and must be ignored.
         step.FromPosition = {3.0f, 4.0f, 5.0f};
         step.Reset();
         EXPECT_EQ(self.Rect().AnchoredPosition(), (Vector2{3.0f, 4.0f}));
     }},
    {"MoveLocalAndWorld",
     [](Animations& base) {
         auto& self = static_cast<StepResets&>(base);
         // Shifts the parent so that local and world coordinates no longer agree. Without it the
         // position (1, 2, 3) would mean the same place in both, and the second half could not
         // show that the flag has an effect.
         self.Object().Parent()->LocalPosition({100.0f, 0.0f, 0.0f});
         MoveAnimationStep step;
         step.Rect = self.Object().GetBehaviourRefTo(self.Rect());
         step.FromPosition = {1.0f, 2.0f, 3.0f};
         step.Reset();
         EXPECT_EQ(self.Object().LocalPosition(), (Vector3{1.0f, 2.0f, 3.0f}));
         // The first Reset ran with the flag's default and wrote the local position. With it off,
         // the same values must come out as the world position instead.
         step.IsLocalMove = false;
         step.Reset();
         EXPECT_EQ(Platform::Engine::PoseOf(self.Object()).position, (Vector3{1.0f, 2.0f, 3.0f}));
     }},
    {"Rotate",
     [](Animations& base) {
         auto& self = static_cast<StepResets&>(base);
         RotateAnimationStep step;
         step.Rect = self.Object().GetBehaviourRefTo(self.Rect());
         // Given in Euler degrees, while the object holds a rotation that has to be converted back
         // for the check, hence the small tolerance.
         step.From = {0.0f, 0.0f, 45.0f};
         step.Reset();
         EXPECT_NEAR(Platform::Tween::ToEuler(self.Object().LocalRotation()).z, 45.0f, 1e-3f);
     }},
    {"Scale",
     [](Animations& base) {
         auto& self = static_cast<StepResets&>(base);
         ScaleAnimationStep step;
         step.Rect = self.Object().GetBehaviourRefTo(self.Rect());
         step.FromScale = {2.0f, 2.0f, 2.0f};
         step.Reset();
         EXPECT_EQ(self.Object().LocalScale(), (Vector3{2.0f, 2.0f, 2.0f}));
     }},
    {"SetColor",
     [](Animations& base) {
         auto& self = static_cast<StepResets&>(base);
         SetColorAnimationStep step;
         step.Target = self.Object().GetBehaviourRefTo<Platform::Ui::AGraphic>(self.Picture());
         // All four channels differ from plain white, alpha included: unlike the fade's, this
         // Reset replaces the whole colour.
         step.From = {0.0f, 1.0f, 0.0f, 0.5f};
         step.Reset();
         EXPECT_EQ(self.Picture().GetColor(), (Color{0.0f, 1.0f, 0.0f, 0.5f}));
     }},
    {"SetFillAmount",
     [](Animations& base) {
         auto& self = static_cast<StepResets&>(base);
         SetFillAmountAnimationStep step;
         step.Target = self.Object().GetBehaviourRefTo(self.Picture());
         step.From = 0.75f;
         step.Reset();
         EXPECT_FLOAT_EQ(self.Picture().FillAmount(), 0.75f);
     }},
    {"SetSizeKeepsTheAnchors",
     [](Animations& base) {
         auto& self = static_cast<StepResets&>(base);
         // Both anchors sit at the same point, away from any corner or centre, so a Reset that
         // moved them while setting the size would be noticed.
         self.Rect().AnchorMin({0.2f, 0.3f});
         self.Rect().AnchorMax({0.2f, 0.3f});
         SetSizeAnimationStep step;
         step.Rect = self.Object().GetBehaviourRefTo(self.Rect());
         step.FromSize = 64.0f;
         step.Reset();
         // The axis was left at its default, which is the horizontal one, so the value appears in
         // x.
         EXPECT_FLOAT_EQ(self.Rect().Size().x, 64.0f);
         EXPECT_EQ(self.Rect().AnchorMin(), (Vector2{0.2f, 0.3f}));
     }},
    {"SetObjectActiveRestoresTheStateItFound",
     [](Animations& base) {
         auto& self = static_cast<StepResets&>(base);
         Platform::Engine::SceneObject& target = self.Object().CreateChild("Badge");
         // The state to come back to is inactive, the opposite of what the step sets.
         target.SetActive(false);
         SetObjectActiveAnimationStep step;
         step.Target = target.GetRef();
         step.Active = true;
         auto sequence = self.Scene().tweens.Sequence();
         step.AddTweenToSequence(sequence);
         // The step acts when the sequence plays, not when it is added, so frames must run before
         // the target can be expected to be active.
         self.Scene().Frames(2);
         EXPECT_TRUE(target.ActiveSelf());
         // Goes back to the state from before the step played. Reset takes no start value from the
         // case here, in contrast to the steps above.
         step.Reset();
         EXPECT_FALSE(target.ActiveSelf());
     }},
    {"AddIntervalHasNothingToReset",
     [](Animations& base) {
         auto& self = static_cast<StepResets&>(base);
         AddIntervalAnimationStep step;
         step.Duration = 0.5f;
         step.AppendType = AppendType::Join; // an interval is always appended
         auto sequence = self.Scene().tweens.Sequence();
         // Gives the sequence some length to add to. Appended, the interval makes 0.2 + 0.5 = 0.7
         // s; joined at the start, it would end at 0.5 s.
         sequence.AppendInterval(0.2f);
         step.AddTweenToSequence(sequence);
         EXPECT_FLOAT_EQ(sequence.Duration(), 0.7f);
         // Nothing is checked afterwards; the call just has to be possible on a step that has no
         // target.
         step.Reset();
     }},
};

INSTANTIATE_TEST_SUITE_P(Steps, StepResets, ::testing::ValuesIn(ResetCases),
                         [](const ::testing::TestParamInfo<ResetCase>& tested) {
                             return std::string(tested.param.name);
                         });

} // namespace

} // namespace PanelAnimationsTest
