// The turning states: the ignore radius, the turn's length and blend, the noise a creature heard,
// and what a replaced turn leaves behind.

#include "StatesWorld.h"

#include "commands/states/HumanStateRules.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameEntity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace StatesTest {
namespace {

using Ecs::Humans::States::HumanStateRules;
using Platform::Vector2;

// Checks the turning states from the angle rule up to whole turns. The first test calls the rule
// directly; the others queue commands on one agent, set the clock with At, run a Frame and read
// back the command's status and the agent's components. A timed turn lives in two of these: faceAt
// holds its two headings, pause its start and length, and both must be gone once the turn ends or
// is replaced. The clock has to be set before the Frame that is meant to see it.
TEST(YawAngle, IsTheAngleBetweenTheTwoTurns) {
    struct Case {
        float from;
        float to;
        float angle;
    };
    for (const Case& c : {
             Case{10.0f, 10.0f, 0.0f},
             Case{0.0f, 90.0f, 90.0f},
             Case{0.0f, 180.0f, 180.0f},
             Case{45.0f, 315.0f, 90.0f},
             Case{0.0f, 3.0f, 3.0f},
             // The short way round, whatever way the headings are written.
             Case{350.0f, 10.0f, 20.0f},
             Case{10.0f, 350.0f, 20.0f},
             Case{179.0f, 181.0f, 2.0f},
             Case{90.0f, 270.0f, 180.0f},
             Case{270.0f, 90.0f, 180.0f},
             // One heading written two ways: no turn at all, not a rounding remainder of one.
             Case{0.0f, 360.0f, 0.0f},
             Case{360.0f, 0.0f, 0.0f},
             Case{720.0f, 0.0f, 0.0f},
             Case{-90.0f, 270.0f, 0.0f},
         }) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        const float angle = HumanStateRules::AngleBetween(c.from, c.to);
        // The zero rows are compared exactly, so a remainder such as 0.00001 from wrapping 720
        // fails; the others allow for float rounding.
        if (c.angle == 0.0f) {
            EXPECT_EQ(angle, 0.0f);
        } else {
            EXPECT_NEAR(angle, c.angle, 1e-3f);
        }
    }
}

TEST_F(StatesWorld, AFaceAtWithinTheIgnoreRadiusEndsInItsFirstStep) {
    GameEntity& agent = Walker({1.0f, 0.0f, 1.0f}, 0.0f);
    auto batch = Batch(agent, {EHumanState::FaceAt, EHumanState::Wait});
    batch[0]->AddRotation(10.0f); // at the radius itself: no turn
    batch[1]->AddDuration(5.0f);
    At(2.0);
    // One Frame covers both commands: the ignored turn ends and the wait starts within it.
    Frame();
    EXPECT_EQ(StatusOf(*batch[0]), EStateStatus::Success);
    EXPECT_FALSE(agent.hasFaceAt());
    // The heading stays at 0 and does not snap to the requested 10.
    EXPECT_EQ(agent.rotation().Angle, 0.0f);
    // The wait that followed holds its own timer.
    ASSERT_TRUE(agent.hasPause());
    EXPECT_EQ(agent.pause().Duration, 5.0f);
}

TEST_F(StatesWorld, ANinetyDegreeTurnLastsThirtyOneHundredths) {
    GameEntity& agent = Walker({1.0f, 0.0f, 1.0f}, 0.0f);
    CommandEntity& face = One(agent, EHumanState::FaceAt);
    face.AddRotation(90.0f);
    At(10.0);
    Frame();
    ASSERT_TRUE(agent.hasFaceAt());
    EXPECT_EQ(agent.faceAt().From, 0.0f);
    EXPECT_EQ(agent.faceAt().To, 90.0f);
    // A turn lasts its angle over 360 plus 0.06 seconds: 90 / 360 + 0.06 = 0.31.
    EXPECT_NEAR(agent.pause().Duration, 0.31f, 1e-5f);
    EXPECT_EQ(agent.pause().BeginAt, 10.0f);

    // Half of 0.31 after the start at 10.0, so the blend stands at 45 degrees and the look
    // direction has equal x and z parts, each sqrt(0.5).
    At(10.155);
    Frame();
    EXPECT_NEAR(agent.rotation().Angle, 45.0f, 0.1f);
    const Vector3 look = agent.movementDesireLerp().Direction;
    EXPECT_NEAR(look.x, std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(look.z, std::sqrt(0.5f), 1e-3f);

    // 0.30 seconds in, just short of 0.31, the turn still runs; at 10.32 it is over.
    At(10.30);
    Frame();
    EXPECT_EQ(StatusOf(face), EStateStatus::Running);
    At(10.32);
    Frame();
    EXPECT_EQ(StatusOf(face), EStateStatus::Success);
    EXPECT_FALSE(agent.hasFaceAt());
    EXPECT_FALSE(agent.hasPause());
    // The bound is loose because the blend at 10.30 already gave about 87 degrees (0.30 / 0.31 of
    // 90).
    EXPECT_GT(agent.rotation().Angle, 85.0f);
}

TEST_F(StatesWorld, ATurnAcrossNorthTakesTheShortWay) {
    GameEntity& agent = Walker({1.0f, 0.0f, 1.0f}, 350.0f);
    CommandEntity& face = One(agent, EHumanState::FaceAt);
    face.AddRotation(30.0f);
    At(0.0);
    Frame();
    EXPECT_NEAR(agent.pause().Duration, 40.0f / 360.0f + 0.06f, 1e-5f);
    // The length is read from the pause the first Frame wrote, so this line must follow it. The
    // turn began at 0, which makes half the length the midpoint.
    At(agent.pause().Duration / 2.0);
    Frame();
    // Halfway from 350 to 30 through north, not back through south.
    EXPECT_NEAR(agent.rotation().Angle, 10.0f, 0.1f);
}

TEST_F(StatesWorld, TurnToNoiseSourceFacesTheFirstNoiseHeard) {
    GameEntity& agent = Walker({1.0f, 0.0f, 1.0f}, 0.0f);
    // From (1, 0, 1) the first noise lies along +x, a heading of 90, and the second along -z, a
    // heading of 180. The headings differ so that the result tells which entry was used.
    agent.AddHearingList(std::vector<Ecs::Games::LastKnown>{{InstanceId(5), 1.0f, 0.0f, Vector3{5.0f, 0.0f, 1.0f}},
                                                            {InstanceId(6), 1.0f, 0.0f, Vector3{1.0f, 0.0f, -5.0f}}});
    CommandEntity& turn = One(agent, EHumanState::TurnToNoiseSource);
    At(0.0);
    Frame();
    // The state writes the heading it worked out onto its own command as well as into the agent's
    // faceAt.
    EXPECT_NEAR(turn.rotation().Angle, 90.0f, 1e-3f);
    EXPECT_NEAR(agent.faceAt().To, 90.0f, 1e-3f);
    EXPECT_NEAR(agent.pause().Duration, 0.31f, 1e-4f);
    At(1.0);
    Frame();
    EXPECT_EQ(StatusOf(turn), EStateStatus::Success);
    EXPECT_FALSE(agent.hasFaceAt());
    EXPECT_FALSE(agent.hasPause());
}

TEST_F(StatesWorld, TurnToNoiseSourceWithNothingHeardFails) {
    GameEntity& agent = Walker({1.0f, 0.0f, 1.0f}, 0.0f);
    // The list is present but empty, so the failure comes from having no entry to face.
    agent.AddHearingList(std::vector<Ecs::Games::LastKnown>{});
    CommandEntity& turn = One(agent, EHumanState::TurnToNoiseSource);
    Frame();
    EXPECT_EQ(StatusOf(turn), EStateStatus::Failure);
    EXPECT_FALSE(agent.hasFaceAt());
}

TEST_F(StatesWorld, AReplacedTurnToNoiseLeavesNoTimerSoTheNextTurnCanStart) {
    GameEntity& agent = Walker({1.0f, 0.0f, 1.0f}, 0.0f);
    agent.AddHearingList(std::vector<Ecs::Games::LastKnown>{{InstanceId(5), 1.0f, 0.0f, Vector3{5.0f, 0.0f, 1.0f}}});
    CommandEntity& turn = One(agent, EHumanState::TurnToNoiseSource);
    At(0.0);
    Frame();
    ASSERT_TRUE(agent.hasPause());

    CommandEntity& face = One(agent, EHumanState::FaceAt);
    face.AddRotation(180.0f);
    // Only 0.1 of the first turn's 0.31 seconds has passed, so it is cut off, not finished.
    At(0.1);
    Frame();
    EXPECT_EQ(StatusOf(turn), EStateStatus::Failure);
    EXPECT_FALSE(agent.hasPause());
    EXPECT_FALSE(agent.hasFaceAt());
    // The clock stays at 0.1. The Frame before only ended the old turn and cleared its components;
    // this one starts the new turn, which is why its pause begins at 0.1.
    Frame();
    EXPECT_EQ(StatusOf(face), EStateStatus::Running);
    EXPECT_EQ(agent.faceAt().To, 180.0f);
    EXPECT_EQ(agent.pause().BeginAt, 0.1f);
}

TEST_F(StatesWorld, HardSetRotationFacesAtOnceAndStands) {
    GameEntity& agent = Walker({1.0f, 0.0f, 1.0f}, 0.0f);
    // Both movement components start out non-zero, so finding them zero afterwards shows that the
    // state cleared them.
    agent.AddMovementDesire(Vector2{1.0f, 0.0f});
    agent.AddMovementDesireLerp(Vector3{1.0f, 0.0f, 0.0f});
    CommandEntity& set = One(agent, EHumanState::HardSetRotation);
    set.AddRotation(135.0f);
    Frame();
    EXPECT_EQ(StatusOf(set), EStateStatus::Success);
    EXPECT_EQ(agent.rotation().Angle, 135.0f);
    EXPECT_EQ(agent.movementDesire().Direction, Vector2{});
    EXPECT_EQ(agent.movementDesireLerp().Direction, Vector3{});
}

} // namespace
} // namespace StatesTest
