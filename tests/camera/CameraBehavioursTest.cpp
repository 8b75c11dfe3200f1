// The camera's follow system and its scene components: the orbit arm, the swipe detector and the
// quarter turns.

#include "camera/CameraFollowSystem.h"
#include "camera/CameraOffsetBehaviour.h"
#include "camera/CameraRotateBySwipeBehaviour.h"
#include "camera/SwipeDetectorBehaviour.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/tween/Rotation.h"
#include "support/engine/HeadlessEngine.h"

#include "ExpectNear.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Behaviours::ESwipeDirection;
using Behaviours::ETouchPhase;
using Platform::Vector2;
using Platform::Vector3;

using CameraTests::ExpectNear;

// Holds one camera at the origin and one target ten units along x, both plain entities told apart
// by their flags. The game context has to stay declared before the entities and the system,
// because their initialisers use it and members are built in declaration order.
class CameraFollowSystemTest : public ::testing::Test {
protected:
    CameraFollowSystemTest() {
        camera->isCamera(true);
        camera->AddPosition(Vector3::Zero());
        target->isCameraTarget(true);
        target->AddPosition({10.0f, 0.0f, 0.0f});
    }

    GameContext game;
    GameEntity* camera = game.CreateEntity();
    GameEntity* target = game.CreateEntity();
    Ecs::Views::CameraFollowSystem system{game};
};

// A step takes half of the remaining way and then adds one unit of height, so the camera goes from
// x 0 to 5 and from y 0 to 1. The height settles where y = y / 2 + 1, which is 2. Forty halvings
// shrink the ten units on x far below the tolerance.
TEST_F(CameraFollowSystemTest, MovesHalfwayToTheTargetAndOneUnitUp) {
    system.Execute();
    ExpectNear(camera->position().Vector, {5.0f, 1.0f, 0.0f});
    for (int frame = 0; frame < 40; ++frame) system.Execute();
    ExpectNear(camera->position().Vector, {10.0f, 2.0f, 0.0f}); // settles two units above
}

TEST_F(CameraFollowSystemTest, FollowsEveryTargetButTheBuildingModes) {
    struct Case {
        std::optional<std::string> name;
        bool moves;
    };
    const Case cases[] = {{std::nullopt, true}, {"Player", true}, {"BuildingTarget", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.value_or("(no name)"));
        // The entities are shared by the cases and a step starts from the current position, so the
        // camera goes back to the origin each time.
        camera->ReplacePosition(Vector3::Zero());
        // The first case finds a target that has no name yet, so the removal is guarded, and the
        // replacement in the second case has to work as an addition.
        if (c.name) {
            target->ReplaceName(*c.name);
        } else if (target->hasName()) {
            target->RemoveName();
        }
        system.Execute();
        ExpectNear(camera->position().Vector, c.moves ? Vector3{5.0f, 1.0f, 0.0f} : Vector3::Zero());
    }
}

// Both entities exist throughout; just the flags are taken away. The target's flag is given back
// before the camera's is dropped, so each check has exactly one reason for the camera to stay.
TEST_F(CameraFollowSystemTest, DoesNothingWithoutBothEntities) {
    target->isCameraTarget(false);
    system.Execute();
    EXPECT_EQ(camera->position().Vector, Vector3::Zero());
    target->isCameraTarget(true);
    camera->isCamera(false);
    system.Execute();
    EXPECT_EQ(camera->position().Vector, Vector3::Zero());
}

// The position is the facing direction times minus the radius. Facing +z with radius 5 gives z -5;
// after a quarter turn about the up axis the camera faces +x and sits at x -5.
TEST(CameraOffsetBehaviourTest, KeepsTheCameraItsRadiusBehindItsFacing) {
    Platform::Engine::SceneHost host;
    host.AddScene("Gameplay");
    auto& camera = host.CreateObject("Camera");
    auto& arm = host.CreateObject("Arm").AddBehaviour<Behaviours::CameraOffsetBehaviour>(camera.GetRef(), 5.0f);
    arm.Update();
    ExpectNear(camera.LocalPosition(), {0.0f, 0.0f, -5.0f});
    camera.LocalRotation(Platform::Quaternion::AngleAxis(90.0f, Vector3::Up()));
    arm.Update();
    ExpectNear(camera.LocalPosition(), {-5.0f, 0.0f, 0.0f});
    // The arm keeps a reference to an object that is now destroyed, and its update has to notice
    // that instead of using it.
    camera.Destroy();
    EXPECT_NO_THROW(arm.Update());
}

// Feeds the detector scripted touches and records the directions it reports. The screen size is
// set before Start, so the drag distance in these tests comes from a height of 1080.
class SwipeDetectorTest : public ::testing::Test {
protected:
    SwipeDetectorTest() {
        host.AddScene("Gameplay");
        input.SetScreenSize(1920, 1080);
        detector.OnSwipe = [this](ESwipeDirection direction) { swipes.push_back(direction); };
        detector.Start();
    }

    // One finger down at from, moved to to, and lifted there, a frame each.
    void Swipe(Vector2 from, Vector2 to) {
        // The finger is past the limit for three frames here, yet the tests expect one swipe for
        // the whole gesture, so a report per frame would fail them.
        for (const Behaviours::Touch touch :
             {Behaviours::Touch{from, ETouchPhase::Began}, Behaviours::Touch{to, ETouchPhase::Moved},
              Behaviours::Touch{to, ETouchPhase::Stationary}, Behaviours::Touch{to, ETouchPhase::Ended}}) {
            input.SetTouches({touch});
            detector.Update();
        }
    }

    Platform::Engine::SceneHost host;
    Behaviours::HeadlessInput input;
    Behaviours::SwipeDetectorBehaviour& detector =
        host.CreateObject("Swipes").AddBehaviour<Behaviours::SwipeDetectorBehaviour>(input);
    std::vector<ESwipeDirection> swipes;
};

// The limit is 0.15 * 1080 = 162 pixels, and a move of exactly 162 counts. It applies to an axis,
// not to the length of the move: (161, 100) is about 189 pixels long but gives nothing. Past the
// limit the longer axis decides, so (300, -150) is Right and (-50, 400) is Up.
TEST_F(SwipeDetectorTest, NeedsFifteenPercentOfTheScreenHeightAndTakesTheLongerAxis) {
    EXPECT_FLOAT_EQ(detector.DragDistance(), 162.0f);
    struct Case {
        Vector2 to;
        std::optional<ESwipeDirection> swipe;
    };
    const Vector2 from{500.0f, 500.0f};
    const Case cases[] = {
        {{662.0f, 500.0f}, ESwipeDirection::Right}, {{661.0f, 600.0f}, std::nullopt},
        {{338.0f, 500.0f}, ESwipeDirection::Left},  {{500.0f, 662.0f}, ESwipeDirection::Up},
        {{500.0f, 338.0f}, ESwipeDirection::Down},  {{700.0f, 700.0f}, ESwipeDirection::Up}, // a tie is vertical
        {{300.0f, 300.0f}, ESwipeDirection::Down},  {{800.0f, 350.0f}, ESwipeDirection::Right},
        {{450.0f, 900.0f}, ESwipeDirection::Up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.to.x << ", " << c.to.y);
        swipes.clear();
        Swipe(from, c.to);
        if (c.swipe) {
            // Stops the test here when nothing was reported, since the next line reads the first
            // element.
            ASSERT_EQ(swipes.size(), 1u);
            EXPECT_EQ(swipes[0], *c.swipe);
        } else {
            EXPECT_TRUE(swipes.empty());
        }
    }
}

// The first finger travels 400 pixels, well past the limit of 162, so it is the second finger
// alone that keeps the detector silent.
TEST_F(SwipeDetectorTest, IgnoresSeveralFingersAndAMissingCallback) {
    input.SetTouches({{{500.0f, 500.0f}, ETouchPhase::Began}, {{10.0f, 10.0f}, ETouchPhase::Began}});
    detector.Update();
    input.SetTouches({{{900.0f, 500.0f}, ETouchPhase::Ended}, {{10.0f, 10.0f}, ETouchPhase::Ended}});
    detector.Update();
    EXPECT_TRUE(swipes.empty());

    // The swipe that follows is long enough to be reported, so the detector does reach the point
    // where it must check for an empty callback.
    detector.OnSwipe = nullptr;
    EXPECT_NO_THROW(Swipe({500.0f, 500.0f}, {900.0f, 500.0f}));
}

// The same 400 pixels would be a swipe to the right if the touch had ended normally.
TEST_F(SwipeDetectorTest, ACanceledTouchDoesNotCount) {
    input.SetTouches({{{500.0f, 500.0f}, ETouchPhase::Began}});
    detector.Update();
    input.SetTouches({{{900.0f, 500.0f}, ETouchPhase::Canceled}});
    detector.Update();
    EXPECT_TRUE(swipes.empty());
}

// Runs the rotation in frames of a quarter second: the half-second turn takes two frames and the
// one-second cooldown four. The tweens are hooked into the loop, so running frames is what moves
// the camera.
class CameraRotateBySwipeTest : public ::testing::Test {
protected:
    CameraRotateBySwipeTest() : engine(0.25), tweens(engine.time) {
        engine.loop.Tweens(&tweens);
        engine.host.AddScene("Gameplay");
        // Connects the rotation to the detector's callback; nothing else in this fixture sets it,
        // and Swipe calls it directly.
        rotate.OnEnable();
        Frames(4); // past the first second of the run
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.loop.RunFrame();
    }
    // Skips the touches and hands the direction straight to whoever listens, so the detector's
    // distance rule plays no part in these tests.
    void Swipe(ESwipeDirection direction) { detector.OnSwipe(direction); }
    // The tests read this angle as 0 to 360: a left turn from 0 is expected as 270, not -90.
    float Yaw() const { return Platform::Tween::ToEuler(camera.LocalRotation()).y; }
    void SetYaw(float yaw) { camera.LocalRotation(Platform::Tween::FromEuler({0.0f, yaw, 0.0f})); }

    Support::Engine::HeadlessEngine engine;
    Platform::Tween::TweenManager tweens;
    Behaviours::HeadlessInput input;
    Platform::Engine::SceneObject& camera = engine.host.CreateObject("Camera");
    Behaviours::SwipeDetectorBehaviour& detector =
        engine.host.CreateObject("Swipes").AddBehaviour<Behaviours::SwipeDetectorBehaviour>(input);
    Behaviours::CameraRotateBySwipeBehaviour& rotate =
        engine.host.CreateObject("Rotate").AddBehaviour<Behaviours::CameraRotateBySwipeBehaviour>(
            detector.Owner().GetBehaviourRef<Behaviours::SwipeDetectorBehaviour>(), camera.GetRef(), 0.5f, tweens,
            engine.time);
};

// The yaw is rounded to a whole number of quarters before the turn is added. 44 / 90 rounds to 0,
// so Right ends at 90, while 46 rounds to 1 and ends at 180. Halves go to the even quarter: 135 is
// 1.5 and becomes 2, so Left ends at 90; 225 is 2.5 and also becomes 2, so Right ends at 270. 350
// rounds to 4, and 360 + 90 reads as 90.
TEST_F(CameraRotateBySwipeTest, SnapsToTheNearestQuarterAndTurnsOneMore) {
    struct Case {
        float from;
        ESwipeDirection swipe;
        float to;
    };
    const Case cases[] = {
        {44.0f, ESwipeDirection::Right, 90.0f},   {46.0f, ESwipeDirection::Right, 180.0f},
        {0.0f, ESwipeDirection::Left, 270.0f},    {135.0f, ESwipeDirection::Left, 90.0f}, // a half rounds to even
        {225.0f, ESwipeDirection::Right, 270.0f}, {350.0f, ESwipeDirection::Right, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from);
        SetYaw(c.from);
        Swipe(c.swipe);
        // Six frames are 1.5 seconds. Fewer than four would leave the next case's swipe inside the
        // cooldown, where it is dropped.
        Frames(6); // the half-second turn, then the cooldown
        EXPECT_NEAR(Yaw(), c.to, 0.01f);
    }
}

// The second swipe comes half a second after the first and is dropped, not kept for later. The
// third comes exactly one second after the first and turns again, so the limit itself is already
// allowed.
TEST_F(CameraRotateBySwipeTest, SwipesWithinASecondTurnOnce) {
    Swipe(ESwipeDirection::Right);
    Frames(2);
    Swipe(ESwipeDirection::Right);
    Frames(2);
    EXPECT_NEAR(Yaw(), 90.0f, 0.01f);
    Swipe(ESwipeDirection::Right); // a second after the first
    Frames(2);
    EXPECT_NEAR(Yaw(), 180.0f, 0.01f);
}

// The left swipe comes only half a second after the vertical ones and still turns the camera,
// which it could not do if they had started the cooldown.
TEST_F(CameraRotateBySwipeTest, VerticalSwipesAreIgnoredAndDoNotStartTheCooldown) {
    Swipe(ESwipeDirection::Up);
    Swipe(ESwipeDirection::Down);
    Frames(2);
    EXPECT_NEAR(Yaw(), 0.0f, 0.01f);
    Swipe(ESwipeDirection::Left);
    Frames(2);
    EXPECT_NEAR(Yaw(), 270.0f, 0.01f);
}

// The detector may still hold the callback the rotation gave it, so that callback has to cope with
// its rotation being gone and leave the camera alone.
TEST_F(CameraRotateBySwipeTest, TheDetectorOutlivingTheRotationIsHarmless) {
    rotate.Owner().Destroy();
    EXPECT_NO_THROW(Swipe(ESwipeDirection::Right));
    Frames(2);
    EXPECT_NEAR(Yaw(), 0.0f, 0.01f);
}

} // namespace
