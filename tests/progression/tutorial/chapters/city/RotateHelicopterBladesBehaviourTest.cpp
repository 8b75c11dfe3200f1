// The helicopter's blades: they follow the start curve for five seconds, then turn at full speed,
// the main blade about its Y axis and the tail blade about its X axis; the time survives a pause.

#include "progression/tutorial/chapters/city/RotateHelicopterBladesBehaviour.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tests::TutorialCity {
namespace {

using Ecs::Tutorial::City::RotateHelicopterBladesBehaviour;
using Platform::Quaternion;
using Platform::Vector3;

// The same turn: unit quaternions q and -q turn alike.
void ExpectTurn(const Quaternion& actual, float degrees, const Vector3& axis) {
    const Quaternion expected = Quaternion::AngleAxis(degrees, axis);
    const float dot = actual.x * expected.x + actual.y * expected.y + actual.z * expected.z + actual.w * expected.w;
    EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-4f) << "expected a turn of " << degrees << " degrees";
}

struct Blades : ::testing::Test {
    Blades() {
        blades = &helicopter.AddBehaviour<RotateHelicopterBladesBehaviour>(engine.time, &engine.loop);
        blades->_mainBlade = main.GetRef();
        blades->_additionalBlade = tail.GetRef();
        blades->Enabled(false);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.loop.RunFrame();
    }

    Support::Engine::HeadlessEngine engine{0.25};
    Platform::Engine::SceneObject& helicopter = engine.host.CreateObject("Helicopter");
    Platform::Engine::SceneObject& main = helicopter.CreateChild("MainBlade");
    Platform::Engine::SceneObject& tail = helicopter.CreateChild("TailBlade");
    RotateHelicopterBladesBehaviour* blades = nullptr;
};

TEST_F(Blades, TheyFollowTheStartCurveForFiveSecondsThenTurnAtFullSpeed) {
    EXPECT_EQ(blades->_startingTime, 5.0f);
    EXPECT_EQ(blades->_rotatePerSecond, 360.0f);
    blades->Enabled(true);
    // A linear start: frame k of a quarter second turns 90 * min(k / 20, 1) degrees.
    struct Case {
        float seconds;
        float degrees;
    };
    const Case cases[] = {{0.0f, 0.0f}, {2.5f, 247.5f}, {5.0f, 945.0f}, {10.0f, 2745.0f}};
    float at = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        Frames(static_cast<int>(std::lround((c.seconds - at) / 0.25f)));
        at = c.seconds;
        EXPECT_NEAR(blades->Time(), c.seconds, 1e-4f);
        ExpectTurn(main.LocalRotation(), c.degrees, Vector3::Up());
        ExpectTurn(tail.LocalRotation(), c.degrees, Vector3::Right());
    }
    // Past the start a frame turns the full 360 degrees a second.
    Frames(1);
    ExpectTurn(main.LocalRotation(), 2745.0f + 90.0f, Vector3::Up());
}

TEST_F(Blades, TheCurveScalesTheSpeed) {
    blades->_startCurve = Platform::Tween::AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
    blades->Enabled(true);
    Frames(2);
    ExpectTurn(main.LocalRotation(), 90.0f, Vector3::Up());
    ExpectTurn(tail.LocalRotation(), 90.0f, Vector3::Right());
}

TEST_F(Blades, DisabledTheyStandAndKeepTheirTime) {
    Frames(4);
    EXPECT_EQ(blades->Time(), 0.0f);
    ExpectTurn(main.LocalRotation(), 0.0f, Vector3::Up());

    blades->Enabled(true);
    Frames(10); // 2.5 s of the start
    blades->Enabled(false);
    Frames(8);
    EXPECT_NEAR(blades->Time(), 2.5f, 1e-4f);
    ExpectTurn(main.LocalRotation(), 247.5f, Vector3::Up());

    // Enabled again they go on from 2.5 s, not from the start.
    blades->Enabled(true);
    Frames(10);
    EXPECT_NEAR(blades->Time(), 5.0f, 1e-4f);
    ExpectTurn(main.LocalRotation(), 945.0f, Vector3::Up());
}

TEST_F(Blades, MissingBladesAreSkipped) {
    blades->_mainBlade = {};
    blades->Enabled(true);
    Frames(4);
    EXPECT_NEAR(blades->Time(), 1.0f, 1e-4f);
    ExpectTurn(tail.LocalRotation(), 4.5f + 9.0f + 13.5f + 18.0f, Vector3::Right());
}

} // namespace
} // namespace Tests::TutorialCity
