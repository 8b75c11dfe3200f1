// The animated widgets: the scale-in stopped mid-way and started over, time scale 0 stilling the
// bob, the glow and the tweens, the move along the curve, and the sequence player's one report per
// play and its refused index.

#include "ui/elements/widgets/AnimatedWidgets.h"

#include "WidgetPanel.h"
#include "platform/anim/AnimationClock.h"
#include "platform/anim/SequencePlayer.h"
#include "platform/core/Exception.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace AnimatedWidgetsTest {

using Platform::Engine::SceneObject;
using Platform::Tween::AnimationCurve;

// Tests built on this fixture move in two separate steps. Systems() hands values written on an
// element to the widget's listeners, and Frames() lets time pass for tweens and loops. A value has
// to be delivered by Systems() before the frames that are meant to animate it.
struct Animated : Tests::WidgetPanel {
    // Gives the new object its RectTransform straight away, so the widgets and groups added by the
    // tests always find one next to them.
    SceneObject& Child(SceneObject& parent, const std::string& name) {
        SceneObject& object = parent.CreateChild(name);
        object.AddBehaviour<Platform::Ui::RectTransform>();
        return object;
    }

    // 0.1 s a frame.
    void Frames(int count) {
        // Runs the engine loop only. Systems() is not called here, so element values written just
        // before are not handed out by this method.
        for (int i = 0; i < count; ++i) engine.loop.RunFrame();
    }
};

// The widget scales its own object, and the element's Boolean is its switch: true starts the
// scale-in from 0, false stops it where it is.
TEST_F(Animated, AScaleInGrowsFromZeroStopsWhereItIsAndStartsOver) {
    SceneObject& object = Child(*canvasObject, "Pop");
    auto& widget = object.AddBehaviour<Dudero::ScaleAnimatedWidget>(tweens);
    widget.SetRect(object);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    element->ReplaceBoolean(true);
    Systems();
    // No frame has run yet. The start value has to be applied as the tween starts, or the object
    // would be drawn once at its full size.
    EXPECT_FLOAT_EQ(object.LocalScale().x, 0.0f);
    Frames(1);
    Frames(1);
    // Two frames are 0.2 s of the 0.35 s, so the scale must lie strictly between the ends. The
    // exact value depends on the easing, so only the bounds are checked.
    const float midway = object.LocalScale().x;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);
    element->ReplaceBoolean(false);
    Systems();
    // Five frames are 0.5 s, longer than a whole scale-in, so a tween that was still alive would
    // have reached 1 by now.
    Frames(5);
    EXPECT_FLOAT_EQ(object.LocalScale().x, midway);

    // A second true starts over from 0 and ends at 1 after 0.35 s.
    element->ReplaceBoolean(true);
    Systems();
    EXPECT_FLOAT_EQ(object.LocalScale().x, 0.0f);
    // Six frames are 0.6 s and overshoot the 0.35 s, yet the scale must come to rest at exactly 1,
    // on z as well as x.
    Frames(6);
    EXPECT_FLOAT_EQ(object.LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(object.LocalScale().z, 1.0f);
}

TEST_F(Animated, TimeScaleZeroStillsTheBobTheGlowAndTheTweens) {
    SceneObject& bob = Child(*canvasObject, "Bob");
    // The start position is not zero, so the checks can tell an offset added to it from an
    // absolute position.
    bob.LocalPosition({1.0f, 2.0f, 3.0f});
    auto& scale = bob.AddBehaviour<Dudero::ScaleWidget>(engine.loop);
    // The first curve is the height added to the start y, the second the y scale and the third the
    // x scale, over a loop of 1 s. Half-way they give 5, 1.5 and 2.
    scale.SetCurves(AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f), AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f),
                    AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f), 1.0f);
    DuderoEntity* bobElement = scale.BuildHierarchy(dudero, panel);
    // Nothing writes this element later, so the bob is expected to move although its Boolean stays
    // false.
    EXPECT_FALSE(bobElement->boolean().Value);

    SceneObject& glow = Child(*canvasObject, "Glow");
    auto& group = glow.AddBehaviour<Platform::Ui::CanvasGroup>();
    auto& fade = glow.AddBehaviour<Dudero::RotateFadeWidget>(engine.loop);
    fade.SetGroup(group);
    // The group's alpha runs from 1 to EndFade within FadeDuration, so after 0.5 s of 1 s it
    // stands at 0.5.
    fade.RotationSpeed = 90.0f;
    fade.FadeDuration = 1.0f;
    fade.EndFade = 0.0f;
    DuderoEntity* glowElement = fade.BuildHierarchy(dudero, panel);
    // Unlike the bob, the glow starts with true and fades without being told to.
    EXPECT_TRUE(glowElement->boolean().Value);

    SceneObject& pop = Child(*canvasObject, "Pop");
    auto& scaleIn = pop.AddBehaviour<Dudero::ScaleAnimatedWidget>(tweens);
    scaleIn.SetRect(pop);
    scaleIn.BuildHierarchy(dudero, panel)->ReplaceBoolean(true);
    Systems();

    Frames(5); // half a loop: 0.5 s
    // The near checks allow for rounding, because five steps of 0.1 do not add up to exactly 0.5
    // in floats.
    EXPECT_NEAR(bob.LocalPosition().y, 2.0f + 5.0f, 1e-4f);
    EXPECT_NEAR(bob.LocalScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(bob.LocalScale().y, 1.5f, 1e-4f);
    // The bob writes 0 into the z of the scale but keeps the z of the position it started from.
    EXPECT_FLOAT_EQ(bob.LocalScale().z, 0.0f);
    EXPECT_FLOAT_EQ(bob.LocalPosition().z, 3.0f);
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4f);

    engine.time.TimeScale(0.0f);
    // These values are taken after the time scale changed and before the next frame, so any
    // movement in the four frames that follow shows up as a difference.
    const Platform::Vector3 position = bob.LocalPosition();
    const Platform::Quaternion turn = glow.LocalRotation();
    const float alpha = group.Alpha();
    const float popped = pop.LocalScale().x;
    Frames(4);
    // Compared exactly and not within a tolerance: at time scale 0 even the smallest drift counts
    // as a failure.
    EXPECT_EQ(bob.LocalPosition().y, position.y);
    EXPECT_EQ(glow.LocalRotation().w, turn.w);
    EXPECT_EQ(group.Alpha(), alpha);
    EXPECT_EQ(pop.LocalScale().x, popped);

    // Back at speed, a glow told false freezes too.
    engine.time.TimeScale(1.0f);
    // The false must be delivered before the two frames run. The bob is checked beside the glow to
    // show that time really passed while the alpha stood still.
    glowElement->ReplaceBoolean(false);
    Systems();
    Frames(2);
    EXPECT_EQ(group.Alpha(), alpha);
    EXPECT_NE(bob.LocalPosition().y, position.y);
}

// The position is (1-t)^2 times the start plus 2(1-t)t times the middle point plus t^2 times the
// end, with t taken from the element's Float.
TEST_F(Animated, AMoveFollowsTheQuadraticCurveWithoutClamping) {
    SceneObject& object = Child(*canvasObject, "Mover");
    auto& widget = object.AddBehaviour<Dudero::MoveInCurveWidget>();
    widget.SetTransform(object);
    widget.InitialPosition = {0.0f, 0.0f, 0.0f};
    widget.MiddleControlPoint = {100.0f, 100.0f, 0.0f};
    widget.EndPosition = {200.0f, 0.0f, 4.0f};
    // Moves the object off the curve, so that finding it at x 0 below shows the build itself put
    // it at InitialPosition, before any Systems() run.
    object.LocalPosition({9.0f, 9.0f, 9.0f});
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    EXPECT_EQ(element->uiType().Value, EUiType::Scroll);
    EXPECT_FLOAT_EQ(object.LocalPosition().x, 0.0f);
    // With the start at 0, t = 0.5 gives x = 0.5*100 + 0.25*200 = 100, y = 0.5*100 = 50 and z =
    // 0.25*4 = 1. With t = 2 the middle weight is -4 and the end weight 4, so x = -400 + 800 = 400
    // and y = -400: t is used beyond 1 as it comes.
    const struct {
        float t;
        Platform::Vector3 at;
    } cases[] = {{0.0f, {0.0f, 0.0f, 0.0f}},
                 {0.5f, {100.0f, 50.0f, 1.0f}},
                 {1.0f, {200.0f, 0.0f, 4.0f}},
                 {2.0f, {400.0f, -400.0f, 16.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        element->ReplaceFloat(c.t);
        // No frame is run: the object follows the written t directly and not the passing of time.
        Systems();
        EXPECT_NEAR(object.LocalPosition().x, c.at.x, 1e-3f);
        EXPECT_NEAR(object.LocalPosition().y, c.at.y, 1e-3f);
        EXPECT_NEAR(object.LocalPosition().z, c.at.z, 1e-3f);
    }
}

// Adds a sequence widget with two timelines and one bound object. The scene owns the behaviours,
// so the pointers here only observe them, while the clock belongs to the fixture and is created
// before the constructor body hands it to the player.
struct Sequences : Animated {
    Sequences() {
        SceneObject& object = Child(*canvasObject, "Intro");
        director = &object.AddBehaviour<Platform::Anim::SequencePlayer>(clock);
        widget = &object.AddBehaviour<Dudero::SequenceDirectorWidget>();
        widget->SetDirector(*director);
        hero = &Child(*canvasObject, "Hero");
        // Only the behaviour is passed, with no track name. The track "Hero" is later expected to
        // resolve to the object of that name, so the two names have to stay equal.
        widget->AddBinding(hero->AddBehaviour<Platform::Ui::CanvasGroup>());
        // The marker at 0.15 s comes before the end at 0.3 s, which gives one play two moments
        // that could each be reported.
        widget->AddTimeline(std::make_shared<Platform::Anim::SequenceAsset>(
            "Short", 0.3f, std::vector<std::string>{"Hero"},
            std::vector<Platform::Anim::SequenceMarker>{{0.15f, "CompleteAnimation"}}));
        widget->AddTimeline(std::make_shared<Platform::Anim::SequenceAsset>(
            "Long", 1.0f, std::vector<std::string>{"Other"}, std::vector<Platform::Anim::SequenceMarker>{}));
        element = widget->BuildHierarchy(dudero, panel);
        // Writing an index does not count as a change here. A play that runs to its end adds
        // exactly one.
        Extensions::SubscribeOnChange(*element, [this](DuderoEntity&) { ++reports; });
    }

    Platform::Anim::AnimationClock clock{engine.loop};
    Platform::Anim::SequencePlayer* director = nullptr;
    Dudero::SequenceDirectorWidget* widget = nullptr;
    SceneObject* hero = nullptr;
    DuderoEntity* element = nullptr;
    int reports = 0;
};

TEST_F(Sequences, APlayReportsItsEndOnceAndAgainWhenPlayedAgain) {
    EXPECT_EQ(element->uiType().Value, EUiType::Animation);
    element->ReplaceIndex(0);
    Systems();
    EXPECT_EQ(director->GetBinding("Hero").Get(), hero);
    // Systems() runs after every frame on purpose. The marker falls in the second frame and the
    // end no earlier than the third, so two reports would arrive in separate passes and be counted
    // as 2.
    for (int i = 0; i < 5; ++i) {
        engine.loop.RunFrame();
        Systems();
    }
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_EQ(reports, 1) << "the notification and the stop are one report";

    element->ReplaceIndex(0); // the same index again plays again
    Systems();
    for (int i = 0; i < 5; ++i) {
        engine.loop.RunFrame();
        Systems();
    }
    EXPECT_EQ(reports, 2);
}

TEST_F(Sequences, AnIndexOutsideTheSequencesIsRefusedAndPlaysNothing) {
    element->ReplaceIndex(5);
    // The index is only stored by ReplaceIndex. The widget checks it when Systems() delivers it,
    // so the exception comes out of that call.
    try {
        Systems();
        ADD_FAILURE() << "no failure";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("sequence index 5 is out of range of 2"), std::string::npos)
            << error.what();
    }
    EXPECT_FALSE(director->IsPlaying());
    // The refusal happens before the director is given anything, so it has no asset and not merely
    // a stopped one.
    EXPECT_EQ(director->Asset(), nullptr);
}

} // namespace AnimatedWidgetsTest

namespace AnimatedWidgetsTest {

// The turn ends at the end angles, locally or in the world under a turned parent.
TEST_F(Animated, ARotateInTurnsToItsEndAnglesLocallyOrInTheWorld) {
    const Platform::Quaternion quarter = Platform::Quaternion::AngleAxis(90.0f, {0.0f, 0.0f, 1.0f});
    for (const bool isLocal : {true, false}) {
        SCOPED_TRACE(isLocal);
        SceneObject& parent = Child(*canvasObject, isLocal ? "LocalParent" : "WorldParent");
        // Without a turned parent, the local and the world turn would end at the same rotation and
        // the two cases could not be told apart.
        parent.LocalRotation(Platform::Quaternion::AngleAxis(30.0f, {0.0f, 0.0f, 1.0f}));
        SceneObject& object = Child(parent, "Dial");
        auto& widget = object.AddBehaviour<Dudero::RotateAnimatedWidget>(tweens);
        widget.SetRect(object);
        widget.To = {0.0f, 0.0f, 90.0f};
        widget.IsLocal = isLocal;
        // Both objects are called "Dial", so each widget gets its own name to keep the two
        // elements apart under the same panel.
        widget.SetName(isLocal ? "Local" : "World");
        widget.BuildHierarchy(dudero, panel)->ReplaceBoolean(true);
        Systems();
        Frames(6);
        // In the world the parent's 30 degrees count: the dial's own turn is 60.
        const Platform::Quaternion expected =
            isLocal ? quarter : Platform::Quaternion::AngleAxis(60.0f, {0.0f, 0.0f, 1.0f});
        const Platform::Quaternion turned = object.LocalRotation();
        // A quaternion and its negative describe the same rotation, so the absolute dot product is
        // compared with 1 and the components are not compared one by one.
        EXPECT_NEAR(
            std::fabs(turned.x * expected.x + turned.y * expected.y + turned.z * expected.z + turned.w * expected.w),
            1.0f, 1e-4f);
    }
}

} // namespace AnimatedWidgetsTest

namespace AnimatedWidgetsTest {

TEST_F(Sequences, APlayerThatOutlivesTheWidgetNoLongerCallsIt) {
    SceneObject& other = Child(*canvasObject, "Stage");
    auto& player = other.AddBehaviour<Platform::Anim::SequencePlayer>(clock);
    // The player sits on another object than the widget, so it survives when the widget's object
    // is destroyed. It replaces the director set in the constructor.
    widget->SetDirector(player);
    // Index 1 is the 1 s sequence, which is still playing after the single frame below, so Stop()
    // has something to stop.
    element->ReplaceIndex(1);
    Systems();
    ASSERT_TRUE(player.IsPlaying());
    widget->Owner().Destroy();
    // The frame's end frees the destroyed widget. A callback left in the player would then reach a
    // dead object when Stop() fires.
    Frames(1);
    player.Stop(); // fires Stopped: nobody left to tell
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(reports, 0);
}

} // namespace AnimatedWidgetsTest

namespace AnimatedWidgetsTest {

// Each animation marks, at its build, the alpha it stands for, so the group shows which one played.
std::shared_ptr<const Zelk::TweenEditor::TweenAnimation> MarkAnimation(float alpha) {
    auto animation = std::make_shared<Zelk::TweenEditor::TweenAnimation>();
    // The name "Group" has to match in three places: this request, the step's Target and the link
    // that the test fills in.
    animation->LinkRequests = {{"Group", Zelk::TweenEditor::TweenLinkRequest::EType::CanvasGroup}};
    auto fade = std::make_unique<Zelk::TweenEditor::CanvasGroupAlphaTweenAnimationStep>();
    fade->Target = "Group";
    // From and To are equal, so the alpha jumps to its mark and stays there. The 10 s keep the
    // tween alive while the test counts it.
    fade->From = alpha;
    fade->To = alpha;
    fade->Duration = 10.0f;
    // Applies From at the start of the play, which lets the test read the mark without running a
    // frame.
    fade->IsResetBeforePlay = true;
    animation->Steps.push_back(std::move(fade));
    return animation;
}

TEST_F(Animated, AMarkPlaysTheAnimationOfItsValueOrStopsTheOther) {
    struct Case {
        const char* name;
        bool onTrue;
        bool onFalse;
        bool stop;
        float alphaAfterFalse; // the group's alpha once Mark went true, then false
        std::size_t runningAfterFalse;
    };
    // With both set, false starts the second animation without ending the first, so 2 run and the
    // alpha is 0.8. With only the true one, the stop flag decides between 0 and 1 running, and a
    // stop leaves the alpha at 0.2. With neither, the alpha stays at 1.
    for (const Case& c :
         {Case{"both", true, true, false, 0.8f, 2u}, Case{"true only, stopping", true, false, true, 0.2f, 0u},
          Case{"true only, not stopping", true, false, false, 0.2f, 1u},
          Case{"neither", false, false, true, 1.0f, 0u}}) {
        SCOPED_TRACE(c.name);
        // The cases share one tween runner. The 10 s tweens of the case before would otherwise be
        // counted in this one.
        tweens.KillAll();
        SceneObject& object = Child(*canvasObject, c.name);
        auto& group = object.AddBehaviour<Platform::Ui::CanvasGroup>();
        auto& onTrue = object.AddBehaviour<Zelk::TweenEditor::TweenAnimationBehaviour>(tweens);
        auto& onFalse = object.AddBehaviour<Zelk::TweenEditor::TweenAnimationBehaviour>(tweens);
        onTrue._animation = MarkAnimation(0.2f);
        onFalse._animation = MarkAnimation(0.8f);
        // Both animations write to the same group, so its alpha tells which of them started last.
        onTrue._links = onFalse._links = {{"Group", object.GetRef()}};
        auto& part = object.AddBehaviour<Dudero::PlayAnimationWidgetPart>();
        // The object carries two behaviours of this type, so the reference is taken to a given one
        // and not looked up by type. A reference left empty stands for no animation.
        if (c.onTrue) part._animationOnTrue = object.GetBehaviourRefTo(onTrue);
        if (c.onFalse) part._animationOnFalse = object.GetBehaviourRefTo(onFalse);
        part._stopAnimation = c.stop;
        // Serves only as the host of the part. Its own Boolean is never written, so the tweens
        // counted below come from the marks alone.
        auto& widget = object.AddBehaviour<Dudero::ScaleAnimatedWidget>(tweens);
        widget.AddPart(part);
        DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
        element->ReplaceMark(true);
        Systems();
        EXPECT_FLOAT_EQ(group.Alpha(), c.onTrue ? 0.2f : 1.0f);
        element->ReplaceMark(false);
        Systems();
        EXPECT_FLOAT_EQ(group.Alpha(), c.alphaAfterFalse);
        EXPECT_EQ(tweens.PlayingCount(), c.runningAfterFalse);
    }
}

} // namespace AnimatedWidgetsTest
