// The elements' tween runner: timing from the first frame, the first accepting processor, the end
// of a Stop tween, and the move between two transforms.

#include "ui/guidance/radio/TweenDuderoSystem.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ecs/EntityOwner.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/WorldPose.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/RectTransform.h"
#include "support/ui/framework/windows/PanelScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace TweenDuderoSystemTest {
namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::RectTransform;
using Ui::Radio::ETweenOnComplete;
using Ui::Radio::ETweenType;
using Ui::Radio::MoveFromSourceToTargetTweenDuderoProcessor;
using Ui::Radio::TweenDuderoSystem;

// Drives the tween system by hand, one frame at a time, against a clock the tests set. The fixture
// builds an element with a transform, curves, source and destination and a counting callback;
// Frame sets the time and runs the system, and the tests then read the element's world position
// and the components it still has. The clock goes forward before each run, since the first run an
// element sees fixes its start time. Linear gives the line from (0, 0) to (1, 1), so expected
// positions are the plain fraction of elapsed time over duration.
std::shared_ptr<const Platform::Tween::AnimationCurve> Linear() {
    return std::make_shared<const Platform::Tween::AnimationCurve>(
        Platform::Tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
}

// Counts the elements handed to it and takes any type.
class Recorder final : public Ui::Radio::ITweenDuderoProcessor {
public:
    bool Accepts(const DuderoEntity&) const override { return true; }
    // Keeps the time passed in, so a test can check both how often it was called and that it was
    // given the clock's reading.
    void Process(DuderoEntity&, double now) override { calls.push_back(now); }
    std::vector<double> calls;
};

// Member order matters: source and destination create children of the scene's canvas in their
// initialisers, and the system is built from the scene's clock, its context and the move
// processor, so the scene comes first and the processor before the system.
class TweenDuderoSystemTest : public ::testing::Test {
protected:
    RectTransform& Rect(const char* name, float x, float y) {
        SceneObject& object = scene.mainCanvas->CreateChild(name);
        auto& rect = object.AddBehaviour<RectTransform>();
        // The z of 5 is deliberate: source, destination and moved object all have it, so a result
        // with z of 0 can come from neither end nor from the object's old place.
        Platform::Engine::SetWorldPosition(object, {x, y, 5.0f});
        return rect;
    }
    // A move tween from (0, 0) to (100, 200) over duration.
    DuderoEntity& Mover(float duration, ETweenOnComplete onComplete = ETweenOnComplete::Stop) {
        // Starts away from both ends, so a first frame that lands on (0, 0) proves the processor
        // wrote the source position at progress zero.
        RectTransform& moved = Rect("Moved", 7.0f, 7.0f);
        DuderoEntity& element = *scene.dudero.CreateEntity();
        element.AddRectTransform(moved.Owner().GetBehaviourRefTo(moved));
        element.AddTweenCurves(std::vector<Ecs::Duderos::AnimationCurveRef>{Linear(), Linear()});
        element.AddTweenTarget(source->Owner().GetBehaviourRefTo(*source),
                               destination->Owner().GetBehaviourRefTo(*destination));
        // The counter belongs to the fixture, not to the element, so a test that makes several
        // movers resets it between them.
        element.AddOnTweenComplete([this](DuderoEntity&) { ++completions; });
        element.AddTween(duration, Linear(), ETweenType::MoveFromSourceToTarget, onComplete);
        return element;
    }
    Platform::Vector3 Position(DuderoEntity& element) {
        return Platform::Engine::PoseOf(element.rectTransform().Reference->Owner()).position;
    }
    // The clock is set before Execute because the system reads its time from there; the other way
    // round the run would use the previous frame's time.
    void Frame(double now) {
        scene.engine.time.SetRealtimeSinceStartup(now);
        system.Execute();
    }

    Support::Windows::PanelScene scene;
    MoveFromSourceToTargetTweenDuderoProcessor move;
    TweenDuderoSystem system{{scene.engine.time}, scene.dudero, {&move}};
    RectTransform* source = &Rect("Source", 0.0f, 0.0f);
    RectTransform* destination = &Rect("Destination", 100.0f, 200.0f);
    int completions = 0;
};

// The start time comes from the first frame, not from when the tween was added: 10.0 becomes the
// start, 10.25 is 0.25 / 0.5 = half way, 10.4 is 0.8 of the way. At 10.6 the ratio would be 1.2,
// but the position stops at the destination, the callback runs once and the tween goes. The frame
// at 10.8 then changes nothing.
TEST_F(TweenDuderoSystemTest, AStopTweenMovesUpToTheFirstFrameAtItsEndThenGoes) {
    DuderoEntity& element = Mover(0.5f);
    struct Step {
        double now;
        float x, y;
        int completions;
        bool tweening;
    };
    const Step steps[] = {
        {10.0, 0.0f, 0.0f, 0, true},      {10.25, 50.0f, 100.0f, 0, true},  {10.4, 80.0f, 160.0f, 0, true},
        {10.6, 100.0f, 200.0f, 1, false}, {10.8, 100.0f, 200.0f, 1, false},
    };
    for (const Step& step : steps) {
        Frame(step.now);
        const Platform::Vector3 at = Position(element);
        EXPECT_NEAR(at.x, step.x, 1e-3f) << step.now;
        EXPECT_NEAR(at.y, step.y, 1e-3f) << step.now;
        EXPECT_FLOAT_EQ(at.z, 0.0f) << step.now;
        EXPECT_EQ(completions, step.completions) << step.now;
        EXPECT_EQ(element.hasTween(), step.tweening) << step.now;
    }
    // Stop takes away all that belonged to the tween, so a later tween on this element starts with
    // a new start time. The transform is the element's own and stays.
    EXPECT_FALSE(element.hasTweenTime());
    EXPECT_FALSE(element.hasOnTweenComplete());
    EXPECT_FALSE(element.hasTweenCurves());
    EXPECT_FALSE(element.hasTweenTarget());
    EXPECT_TRUE(element.hasRectTransform());
}

TEST_F(TweenDuderoSystemTest, RepeatKeepsItsComponentsAndCallsBackEveryLaterFrame) {
    DuderoEntity& element = Mover(0.5f, ETweenOnComplete::Repeat);
    for (const double now : {1.0, 1.5, 1.6, 1.7}) Frame(now);
    EXPECT_EQ(completions, 3);
    EXPECT_TRUE(element.hasTween());
    EXPECT_TRUE(element.hasTweenTime());
}

// A duration of zero or less counts as finished on the first frame, although no time has passed
// since the start. The position must be the destination itself, not the result of dividing by zero
// or by a negative duration.
TEST_F(TweenDuderoSystemTest, ATweenWithoutAPositiveDurationEndsAtOnceAtItsEnd) {
    for (const float duration : {0.0f, -1.0f}) {
        completions = 0;
        // The element of the previous round has lost its tween by now, so this frame can add to
        // the count through the new one alone.
        DuderoEntity& element = Mover(duration);
        Frame(3.0);
        const Platform::Vector3 at = Position(element);
        EXPECT_NEAR(at.x, 100.0f, 1e-3f) << duration;
        EXPECT_NEAR(at.y, 200.0f, 1e-3f) << duration;
        EXPECT_EQ(completions, 1) << duration;
        EXPECT_FALSE(element.hasTween()) << duration;
    }
}

// The value 7 stands for a type the move processor does not take. The element has no transform,
// curves or target, so the system has to time and finish it without relying on those: it starts at
// 2.0 and ends at 3.0, one full duration later.
TEST_F(TweenDuderoSystemTest, AnUnacceptedTypeIsStillTimedCompletedAndRemoved) {
    DuderoEntity& element = *scene.dudero.CreateEntity();
    element.AddOnTweenComplete([this](DuderoEntity&) { ++completions; });
    element.AddTween(1.0f, Linear(), static_cast<ETweenType>(7), ETweenOnComplete::Stop);
    Frame(2.0);
    // Stops the test here if the start time is missing, since the next line reads that component.
    ASSERT_TRUE(element.hasTweenTime());
    EXPECT_FLOAT_EQ(element.tweenTime().BeginAt, 2.0f);
    Frame(3.0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(element.hasTween());
    EXPECT_FALSE(element.hasTweenTime());
}

// Both recorders would accept the element, so the empty second list shows that the search ends at
// the first match in list order. The fixture's own system is not run here.
TEST_F(TweenDuderoSystemTest, OnlyTheFirstAcceptingProcessorIsAsked) {
    Recorder first;
    Recorder second;
    TweenDuderoSystem twoProcessors{{scene.engine.time}, scene.dudero, {&first, &second}};
    DuderoEntity& element = *scene.dudero.CreateEntity();
    element.AddTween(1.0f, Linear(), ETweenType::MoveFromSourceToTarget, ETweenOnComplete::Stop);
    scene.engine.time.SetRealtimeSinceStartup(4.0);
    twoProcessors.Execute();
    EXPECT_EQ(first.calls, std::vector<double>{4.0});
    EXPECT_TRUE(second.calls.empty());
}

// Both ends are read anew on each frame. Half way between the moved ends (40, 40) and (140, 240)
// is (90, 140); ends remembered from the first frame would give (50, 100).
TEST_F(TweenDuderoSystemTest, TheMoveFollowsTransformsThatMove) {
    DuderoEntity& element = Mover(1.0f);
    Frame(0.0);
    Platform::Engine::SetWorldPosition(source->Owner(), {40.0f, 40.0f, 0.0f});
    Platform::Engine::SetWorldPosition(destination->Owner(), {140.0f, 240.0f, 0.0f});
    Frame(0.5);
    const Platform::Vector3 at = Position(element);
    EXPECT_NEAR(at.x, 90.0f, 1e-3f);
    EXPECT_NEAR(at.y, 140.0f, 1e-3f);
}

TEST_F(TweenDuderoSystemTest, ACallbackThatDestroysItsElementEndsItsTurn) {
    Platform::Ecs::EntityOwner owner("TweenTest");
    DuderoEntity& element = Mover(0.5f);
    // Holds the entity past its destruction, so that the reference is still good for the isEnabled
    // check below; the matching Release comes last, after the final use of the element.
    element.Retain(&owner);
    // Takes the place of the counting callback from Mover, so it must count for itself. It
    // destroys the element in the middle of the system's turn, after which the system may not go
    // on to remove the tween's components from it.
    element.ReplaceOnTweenComplete([this](DuderoEntity& done) {
        ++completions;
        done.Destroy();
    });
    Frame(1.0);
    Frame(2.0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(element.isEnabled());
    element.Release(&owner);
}

} // namespace
} // namespace TweenDuderoSystemTest
