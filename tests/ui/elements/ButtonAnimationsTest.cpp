// Button animations: a request or the animator starts one on an element, the animation system
// plays it around the element's rest pose and puts it back at rest when the time is up.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldPose.h"
#include "platform/tween/Rotation.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/AWidget.h"
#include "ui/elements/ButtonAnimationSystems.h"
#include "ui/elements/DuderoButtonAnimator.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/keys/AnimationData.h"
#include "ui/framework/styles/StyleConfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ButtonAnimationsTest {

using Ecs::Duderos::ButtonAnimationIdSystem;
using Ecs::Duderos::ButtonAnimationSystem;
using Ecs::Duderos::DuderoButtonAnimator;
using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EUiType;
using Platform::Vector3;
using Platform::Tween::AnimationCurve;
using Ui::Styles::EButtonAnimationType;

// The smallest concrete widget: it supplies just the type, so everything else the tests see comes
// from the base class and from the entity BuildHierarchy returns.
class Icon final : public Dudero::AWidget {
public:
    EUiType Type() const override { return EUiType::Widget; }
};

// Curves that end away from rest, so only the final reset brings the element back.
Ui::Styles::StyleConfig Styles() {
    // Only Spring and JumpAndSalto get a row. ATypeWithoutAStyleRowFailsAndKeepsTheRequest relies
    // on Wiggle and Pressed staying absent.
    Ui::Styles::StyleConfig style;
    Ui::Styles::ButtonAnimStyle spring;
    spring.Type = EButtonAnimationType::Spring;
    // The arguments are start time, start value, end time, end value, so this curve reads 1.25 at
    // t = 0.25. Scale curves multiply the rest scale, while position curves are added to the rest
    // position.
    spring.ScaleX = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f);
    spring.ScaleY = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f);
    spring.PositionX = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 4.0f);
    // Starts at 2 rather than 0, so the pose at t = 0 already differs from rest. The delay test
    // needs that to tell a held starting pose from an untouched element.
    spring.PositionY = AnimationCurve::Linear(0.0f, 2.0f, 1.0f, 6.0f);
    spring.RotateZ = AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    style.ButtonAnims.push_back(spring);
    Ui::Styles::ButtonAnimStyle salto;
    salto.Type = EButtonAnimationType::JumpAndSalto;
    salto.ScaleX = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    salto.ScaleY = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    // The value counts whole turns: 1 stands for 360 degrees.
    salto.RotateZ = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    style.ButtonAnims.push_back(salto);
    return style;
}

// Frames of 0.125 s, exact in binary, so the step count of an animation is exact.
constexpr float Frame = 0.125f;

// One element at a known pose, with both ways to start an animation: a request component that the
// request system picks up during a frame, or the animator, which starts it within the call. Either
// way the animation system then advances it once per RunFrame.
struct Animations : ::testing::Test {
    Animations() {
        host.AddScene("Ui");
        object.AddBehaviour<Platform::Ui::RectTransform>();
        // This pose is the rest pose of the tests, so it must be set before the first animation
        // starts. The uneven position and the scale of 2 make added offsets and multiplied scales
        // easy to tell apart.
        object.LocalPosition(Vector3(1.0f, 2.0f, 3.0f));
        object.LocalScale(Vector3(2.0f, 2.0f, 2.0f));
        panel = DuderoContextExtensions::Create(dudero, std::string("Panel"), EUiType::Panel);
        element = object.AddBehaviour<Icon>().BuildHierarchy(dudero, panel);
    }

    // The gameplay scene runs the animation system before the request system; the map the other way.
    void RunFrame(bool gameplayOrder = false) {
        // Time moves once per frame and before both systems, so one RunFrame is exactly one step
        // of 0.125 s in either order.
        time.BeginFrame(Frame);
        if (gameplayOrder) {
            animation.Execute();
            requests.Execute();
        } else {
            requests.Execute();
            animation.Execute();
        }
    }

    Vector3 Position() const { return Platform::Engine::PoseOf(object).position; }
    // In degrees. A half turn may come back as 180 or as -180.
    float Angle() const { return Platform::Tween::ToEuler(Platform::Engine::PoseOf(object).rotation).z; }
    // Dereferences the running animation, so call it only while the element has one. Once the
    // animation has ended, check hasButtonAnimation instead.
    const Ecs::Duderos::AnimationData& Running() const { return *element->buttonAnimation().Animation; }

    Platform::Engine::SceneHost host;
    Platform::Engine::EngineTime time;
    DuderoContext dudero;
    // Members are initialised in declaration order, so the clock, the context and the style must
    // stay above the systems and the animator that are built from them.
    Ui::Styles::StyleConfig style = Styles();
    ButtonAnimationSystem animation{{time}, dudero};
    ButtonAnimationIdSystem requests{{style}, dudero};
    DuderoButtonAnimator animator{style};
    // Bound before the constructor body runs, because the body adds behaviours and the pose
    // through it.
    Platform::Engine::SceneObject& object = host.CreateObject("Icon");
    DuderoEntity* panel = nullptr;
    DuderoEntity* element = nullptr;
};

// Compares each component with a tolerance, for poses that went through floating-point arithmetic.
// A failure is reported in this helper, not at the calling test.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(Animations, ASpringRunsItsCurvesAndEndsExactlyAtRest) {
    // With a length of 0.5 s, each 0.125 s frame advances t by 0.25: four steps reach t = 1 and a
    // fifth run resets.
    element->AddButtonAnimationId(EButtonAnimationType::Spring, 0.0f, 0.5f);
    RunFrame();
    // The request is used up in the frame that starts the animation, and the rest pose is stored
    // on the element.
    EXPECT_FALSE(element->hasButtonAnimationId());
    ASSERT_TRUE(element->hasTransformData());
    // t = 0.25: scale (2 * 1.25, 2 * 1.5, 2), position rest + (1, 3).
    EXPECT_FLOAT_EQ(Running().Value, 0.25f);
    ExpectNear(object.LocalScale(), Vector3(2.5f, 3.0f, 2.0f));
    ExpectNear(Position(), Vector3(2.0f, 5.0f, 3.0f));
    for (int i = 0; i < 3; ++i) RunFrame();
    // The last step shows t = 1 ...
    EXPECT_FLOAT_EQ(Running().Value, 1.0f);
    ExpectNear(object.LocalScale(), Vector3(4.0f, 6.0f, 2.0f));
    // ... and the next run puts the element back at rest and ends.
    RunFrame();
    EXPECT_FALSE(element->hasButtonAnimation());
    EXPECT_EQ(object.LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
    ExpectNear(Position(), Vector3(1.0f, 2.0f, 3.0f));
    // The stored rest pose outlives the animation, which is what lets a later one return to the
    // same place.
    EXPECT_TRUE(element->hasTransformData());
    // A further frame with nothing running must leave the element alone.
    RunFrame();
    EXPECT_EQ(object.LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
}

TEST_F(Animations, ASecondStartHalfWayResetsAndRestarts) {
    animator.AddAnimationById(*element, EButtonAnimationType::Spring, 0.0f, 0.5f);
    RunFrame();
    RunFrame();
    ASSERT_FLOAT_EQ(Running().Value, 0.5f);
    // No frame runs between this call and the checks below, so the reset has to happen inside the
    // animator call itself.
    animator.AddAnimationById(*element, EButtonAnimationType::Spring, 0.0f, 0.5f);
    // Cut back to rest at once, and the new run starts from nothing.
    EXPECT_EQ(object.LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(Running().TimePassed, 0.0f);
    RunFrame();
    EXPECT_FLOAT_EQ(Running().Value, 0.25f);
    ExpectNear(object.LocalScale(), Vector3(2.5f, 3.0f, 2.0f));
}

TEST_F(Animations, AnElementMovedBetweenTwoAnimationsReturnsToItsFirstPose) {
    animator.AddAnimationById(*element, EButtonAnimationType::Spring, 0.0f, 0.25f);
    // 0.25 s is two steps, and the third run resets and ends.
    for (int i = 0; i < 3; ++i) RunFrame();
    ASSERT_FALSE(element->hasButtonAnimation());
    // Moving the element while nothing plays does not change its rest pose: the second animation
    // still ends at the pose stored by the first.
    object.LocalPosition(Vector3(10.0f, 10.0f, 10.0f));
    object.LocalScale(Vector3(1.0f, 1.0f, 1.0f));
    animator.AddAnimationById(*element, EButtonAnimationType::Spring, 0.0f, 0.25f);
    for (int i = 0; i < 3; ++i) RunFrame();
    ASSERT_FALSE(element->hasButtonAnimation());
    ExpectNear(Position(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(object.LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
}

TEST_F(Animations, DuringTheDelayTheElementHoldsTheStartingPose) {
    animator.AddAnimationById(*element, EButtonAnimationType::Spring, 0.25f, 0.5f);
    RunFrame();
    EXPECT_EQ(Running().Value, 0.0f);
    ExpectNear(Position(), Vector3(1.0f, 4.0f, 3.0f)); // PositionY(0) = 2 above rest
    // The delay of 0.25 s takes two frames, both with Value 0. The third frame is 0.125 s into a
    // length of 0.5 s, hence 0.25.
    RunFrame();
    EXPECT_EQ(Running().Value, 0.0f);
    RunFrame();
    EXPECT_FLOAT_EQ(Running().Value, 0.25f);
    // Delay and duration together: 6 steps, then the reset.
    for (int i = 0; i < 3; ++i) RunFrame();
    EXPECT_TRUE(element->hasButtonAnimation());
    RunFrame();
    EXPECT_FALSE(element->hasButtonAnimation());
}

TEST_F(Animations, ARotateZTurnIsAFullCircle) {
    animator.AddAnimationById(*element, EButtonAnimationType::JumpAndSalto, 0.0f, 1.0f);
    RunFrame(); // a quarter of a turn
    // One frame of a 1 s animation is t = 0.125, and 0.125 of 360 degrees is 45.
    EXPECT_NEAR(Angle(), 45.0f, 1e-2f);
    RunFrame();
    EXPECT_NEAR(Angle(), 90.0f, 1e-2f);
    RunFrame();
    RunFrame();
    // Four frames give t = 0.5, a half turn. The sign is dropped because 180 and -180 degrees are
    // the same rotation.
    EXPECT_NEAR(std::fabs(Angle()), 180.0f, 1e-2f);
}

TEST_F(Animations, TheFirstStepComesTheFrameAfterTheRequestInGameplayOrder) {
    struct Case {
        bool gameplayOrder;
        float afterFirstFrame;
    };
    // In gameplay order the animation system has already run when the request becomes an
    // animation, so the first frame leaves 0 s passed. In the other order the same frame already
    // counts 0.125 s. The comparisons can be exact because these times are exact in binary.
    for (const Case& c : {Case{true, 0.0f}, Case{false, Frame}}) {
        DuderoEntity* icon = host.CreateObject("Other").AddBehaviour<Icon>().BuildHierarchy(dudero, panel);
        icon->AddButtonAnimationId(EButtonAnimationType::Spring, 0.0f, 0.5f);
        RunFrame(c.gameplayOrder);
        ASSERT_TRUE(icon->hasButtonAnimation());
        EXPECT_EQ(icon->buttonAnimation().Animation->TimePassed, c.afterFirstFrame) << c.gameplayOrder;
        RunFrame(c.gameplayOrder);
        EXPECT_EQ(icon->buttonAnimation().Animation->TimePassed, c.afterFirstFrame + Frame) << c.gameplayOrder;
    }
}

TEST_F(Animations, ATypeWithoutAStyleRowFailsAndKeepsTheRequest) {
    element->AddButtonAnimationId(EButtonAnimationType::Wiggle, 0.0f, 0.5f);
    try {
        RunFrame();
        // Reached only if nothing was thrown; FAIL also leaves the test.
        FAIL() << "expected the missing style to throw";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "No style for [Wiggle]!");
    }
    // The throw comes before the request is removed and before an animation is added, so the
    // element is left as it was.
    EXPECT_TRUE(element->hasButtonAnimationId());
    EXPECT_FALSE(element->hasButtonAnimation());
    EXPECT_THROW(animator.AddAnimationById(*element, EButtonAnimationType::Pressed, 0.0f, 0.5f), Platform::Exception);
}

TEST_F(Animations, AZeroDurationAfterADelayShowsTheEndOnceThenRests) {
    // The delay covers two frames. The second one ends it and jumps straight to Value 1, and the
    // third resets.
    animator.AddAnimationById(*element, EButtonAnimationType::Spring, 0.25f, 0.0f);
    RunFrame();
    EXPECT_EQ(Running().Value, 0.0f);
    // The step that ends the delay: no division by the zero length, the end pose.
    RunFrame();
    EXPECT_EQ(Running().Value, 1.0f);
    EXPECT_FALSE(std::isnan(object.LocalScale().x));
    ExpectNear(object.LocalScale(), Vector3(4.0f, 6.0f, 2.0f));
    RunFrame();
    EXPECT_FALSE(element->hasButtonAnimation());
    EXPECT_EQ(object.LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
}

} // namespace ButtonAnimationsTest
