// The axes: the base curve over [-1, 1], and the movement axis turned by the camera, held back
// while the player cannot steer, and normalised above its threshold.

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ui/controls/MoveDoubleAxis.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Ui::Controls::ADoubleAxis;
using Ui::Controls::MoveDoubleAxis;

// Adds nothing but the inherited constructors, so what the two tests below see is the behaviour of
// the base alone.
class PlainAxis final : public ADoubleAxis {
public:
    using ADoubleAxis::ADoubleAxis;
};

TEST(DoubleAxisTest, TheDefaultsAreTheStraightLineWithoutNormalising) {
    const ADoubleAxis::Settings settings;
    EXPECT_FALSE(settings.Normalize);
    EXPECT_EQ(settings.Threshold, 1.0f);
    EXPECT_EQ(settings.CameraAngleOffset, -45.0f);
    PlainAxis axis(settings);
    axis.Set(0.5f, -0.25f, false);
    EXPECT_NEAR(axis.X(), 0.5f, 1e-6f);
    EXPECT_NEAR(axis.Y(), -0.25f, 1e-6f);
    // One decimal is kept. -0.25 is exact in binary and lies midway between -0.2 and -0.3, where
    // rounding half to even would print -0.2.
    EXPECT_EQ(axis.ToString(), "(0.5, -0.3)") << "halves round away from zero";
    const Platform::Vector2 vector = axis;
    EXPECT_EQ(vector, axis.Vector());
}

TEST(DoubleAxisTest, TheBaseAxisReadsTheCurveOverTheWholeRange) {
    ADoubleAxis::Settings settings;
    // A curve that halves everything: the base maps -1..1 onto 0..1 first, so 0 becomes -0.5.
    settings.Sensitivity = Platform::Tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f);
    PlainAxis axis(settings);
    // Traced for x: 0 maps to 0.5, the curve gives 0.25, and back on the scale of -1 to 1 that is
    // 2 * 0.25 - 1 = -0.5. For y, 1 stays 1, the curve gives 0.5, and the result is 0.
    axis.Set(0.0f, 1.0f, true);
    EXPECT_NEAR(axis.X(), -0.5f, 1e-6f);
    EXPECT_NEAR(axis.Y(), 0.0f, 1e-6f);
}

// A player who is free to steer and a camera at angle 0; each test then takes away or changes one
// condition.
class MoveDoubleAxisTest : public ::testing::Test {
protected:
    MoveDoubleAxisTest() {
        game.InitializeEntityIndices();
        player = game.CreateEntity();
        player->isPlayer(true);
        camera = game.CreateEntity();
        camera->isCamera(true);
        camera->AddRotation(0.0f);
    }

    GameContext game;
    GameEntity* player = nullptr;
    GameEntity* camera = nullptr;
    MoveDoubleAxis::Settings settings;
    // Declared after game and settings, which it is built from. The tests change both afterwards,
    // and the next Set() has to follow, so the axis must not work on values taken at construction.
    MoveDoubleAxis axis{{game}, settings};
};

TEST_F(MoveDoubleAxisTest, TheDeflectionTurnsByTheOffsetLessTheCameraAngle) {
    // Sine and cosine of 45 degrees, the parts of a unit vector turned halfway between two axes.
    const float h = std::sqrt(0.5f);
    struct Case {
        float cameraAngle;
        float x, y;
        float expectedX, expectedY;
    };
    // The turn is -45 minus the camera's angle. At 0 it is -45 degrees, at -45 it is none, and at
    // 45 it is -90, which sends right (1, 0) to (0, -1).
    for (const Case& c : {
             Case{0.0f, 1.0f, 0.0f, h, -h}, // -45 degrees: right goes right and back
             Case{0.0f, 0.0f, 1.0f, h, h},  // up goes forward and right
             Case{-45.0f, 1.0f, 0.0f, 1.0f, 0.0f},
             Case{45.0f, 1.0f, 0.0f, 0.0f, -1.0f},
             Case{-45.0f, -0.5f, 0.25f, -0.5f, 0.25f},
         }) {
        SCOPED_TRACE(testing::Message() << "camera " << c.cameraAngle << ", (" << c.x << ", " << c.y << ")");
        camera->ReplaceRotation(c.cameraAngle);
        axis.Set(c.x, c.y, false);
        EXPECT_NEAR(axis.X(), c.expectedX, 1e-5f);
        EXPECT_NEAR(axis.Y(), c.expectedY, 1e-5f);
    }
}

TEST_F(MoveDoubleAxisTest, AHeldJoystickSteersOnlyWhileThePlayerCan) {
    // A camera at -45 cancels the offset, so the axis shows the deflection unturned and the
    // numbers below can be read directly.
    camera->ReplaceRotation(-45.0f);
    axis.Set(0.5f, 0.0f, false);
    ASSERT_NEAR(axis.X(), 0.5f, 1e-6f);

    player->isAttacks(true);
    axis.Set(-1.0f, 0.0f, false);
    EXPECT_NEAR(axis.X(), 0.5f, 1e-6f) << "attacking";
    // The last argument forces the value through. Without it, a player who lets go during an
    // attack would keep the old deflection.
    axis.Set(0.0f, 0.0f, true);
    EXPECT_NEAR(axis.X(), 0.0f, 1e-6f) << "the release goes through anyway";
    player->isAttacks(false);

    game.isNpcPaused(true);
    axis.Set(1.0f, 0.0f, false);
    EXPECT_NEAR(axis.X(), 0.0f, 1e-6f) << "paused";
    game.isNpcPaused(false);

    // A missing player counts as one who cannot steer: held input is dropped, forced input still
    // arrives.
    player->Destroy();
    axis.Set(1.0f, 0.0f, false);
    EXPECT_NEAR(axis.X(), 0.0f, 1e-6f) << "no player";
    axis.Set(1.0f, 0.0f, true);
    EXPECT_NEAR(axis.X(), 1.0f, 1e-6f) << "forced";
}

TEST_F(MoveDoubleAxisTest, WithoutACameraEvenTheReleaseLeavesTheAxis) {
    camera->ReplaceRotation(-45.0f);
    axis.Set(0.5f, 0.5f, false);
    camera->Destroy();
    // Forcing skips the question whether the player can steer, but not the need for a camera:
    // without its angle there is nothing to turn by, so the old value stays.
    axis.Set(0.0f, 0.0f, true);
    EXPECT_NEAR(axis.X(), 0.5f, 1e-6f);
    EXPECT_NEAR(axis.Y(), 0.5f, 1e-6f);
}

TEST_F(MoveDoubleAxisTest, NormalisingRescalesOnlyFromTheThresholdOn) {
    camera->ReplaceRotation(-45.0f);
    struct Case {
        bool normalize;
        float threshold;
        float x, y;
        float expectedLength;
    };
    // Rescaling divides by the length once that reaches the threshold: the corner (1, 1) has
    // length 1.414 and becomes 1, and with a threshold of 0 the vector (0.3, 0.4) of length 0.5
    // also becomes 1.
    for (const Case& c : {
             Case{true, 1.0f, 0.5f, 0.0f, 0.5f},             // a half deflection stays below the threshold
             Case{true, 1.0f, 1.0f, 0.0f, 1.0f},             // a full one is exactly 1
             Case{true, 1.0f, 1.0f, 1.0f, 1.0f},             // a corner is brought back to 1
             Case{false, 1.0f, 1.0f, 1.0f, std::sqrt(2.0f)}, // not normalised: the corner is longer
             Case{true, 0.0f, 0.3f, 0.4f, 1.0f},             // a threshold of 0 rescales everything
             Case{true, 0.0f, 0.005f, 0.0f, 0.005f},         // but never below 0.01
         }) {
        SCOPED_TRACE(testing::Message() << c.normalize << " " << c.threshold << " (" << c.x << ", " << c.y << ")");
        settings.Normalize = c.normalize;
        settings.Threshold = c.threshold;
        axis.Set(c.x, c.y, false);
        EXPECT_NEAR(std::sqrt(axis.X() * axis.X() + axis.Y() * axis.Y()), c.expectedLength, 1e-5f);
    }
}

TEST_F(MoveDoubleAxisTest, TheCurveShapesEachAxisBySizeAndKeepsItsSign) {
    camera->ReplaceRotation(-45.0f);
    settings.Sensitivity = Platform::Tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f);
    // The curve gets the size and the sign is put back: -0.8 becomes 0.8, then 0.4, then -0.4. The
    // base's mapping of the whole range would instead turn -0.8 into 0.1, 0.05 and at last -0.9.
    axis.Set(-0.8f, 0.4f, false);
    EXPECT_NEAR(axis.X(), -0.4f, 1e-6f);
    EXPECT_NEAR(axis.Y(), 0.2f, 1e-6f);
}

} // namespace
