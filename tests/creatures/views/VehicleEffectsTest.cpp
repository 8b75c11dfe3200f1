// Vehicle wheels and dust: puffs by the distance driven forward, wheels turning back in reverse,
// wheels resting where the ground is gone, and angles that stay finite; one wheel on its own; an
// effect moved under its parent once.

#include "creatures/views/ReparentEffectBehaviour.h"
#include "creatures/views/VehicleEffectsBehaviour.h"

#include "platform/engine/DebugRecorders.h"
#include "platform/engine/WorldPose.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Rotation.h"
#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace VehicleEffectsTest {
namespace {

using Platform::Vector3;

// A cart facing +z with two wheels 0.5 below its body and one dust point; ground top at y 0 under
// x, z in -50..50.
struct Vehicle : ::testing::Test {
    // The wheels hang at world height 0.5, the body's 1 less 0.5, while the radius set below is
    // 0.3. A wheel that rests on the ground therefore sits 0.2 lower than its rest offset, which
    // lets a test tell the two places apart.
    Vehicle() {
        world.Box("Ground", {0.0f, -0.5f, 0.0f}, {100.0f, 1.0f, 100.0f});
        body = &world.Object("Cart", {0.0f, 1.0f, 0.0f});
        for (const float x : {-0.5f, 0.5f}) {
            Platform::Engine::SceneObject& wheel = body->CreateChild("Wheel");
            wheel.LocalPosition({x, -0.5f, 0.0f});
            wheels.push_back(&wheel);
        }
        Platform::Engine::SceneObject& dust = body->CreateChild("Dust");
        particles = &world.Object("Particles").AddBehaviour<Platform::Render::ParticleSystem>();
        effects = &body->AddBehaviour<Behaviours::VehicleEffectsBehaviour>(world.Physics());
        effects->_radius = 0.3f;
        // Keeps the order of the wheels list, so wheels[0] and wheels[1] are neighbours for the
        // effect too. The phase test relies on that.
        for (Platform::Engine::SceneObject* wheel : wheels) effects->_wheels.push_back(wheel->GetRef());
        effects->_wheelsParticles = {dust.GetRef()};
        effects->_particles = particles->Owner().GetBehaviourRefTo(*particles);
    }

    // Moves the cart along z by step every frame; the frames that puffed, counting from 1.
    std::vector<int> Drive(float step, int frames) {
        std::vector<int> puffs;
        for (int frame = 1; frame <= frames; ++frame) {
            // Only growth of the log between the two readings counts, so a frame that emits
            // several times is still listed once.
            const std::size_t before = particles->EmitLog().size();
            // The body moves before Update, so each Update sees the step of its own frame, the
            // first one included.
            body->LocalPosition(body->LocalPosition() + Vector3{0.0f, 0.0f, step});
            effects->Update();
            if (particles->EmitLog().size() != before) puffs.push_back(frame);
        }
        return puffs;
    }

    // The world comes first because the constructor makes the objects through it. The pointers
    // below are borrowed, and the fixture deletes none of them.
    Support::Physics::TestWorld world;
    Platform::Engine::SceneObject* body = nullptr;
    std::vector<Platform::Engine::SceneObject*> wheels;
    Platform::Render::ParticleSystem* particles = nullptr;
    Behaviours::VehicleEffectsBehaviour* effects = nullptr;
};

TEST_F(Vehicle, PuffsByTheDistanceDrivenForward) {
    // The puffs at 8 and 12 also pin that the distance restarts from zero after a puff. Carrying
    // over the 0.07 left from 0.4 - 0.33 would give 0.37 three steps later and puff at frame 7.
    EXPECT_EQ(Drive(0.1f, 12), (std::vector<int>{4, 8, 12})) << "0.1, 0.2, 0.3, then 0.4 reaches 0.33";
    EXPECT_GT(effects->RotationAngle(), 0.0f);
}

TEST_F(Vehicle, ShortStepsAndReversingThrowNoDust) {
    // Forty steps of 0.02 add up to 0.8, more than two puffs' worth, so the steps must be dropped
    // one by one and not summed.
    EXPECT_TRUE(Drive(0.02f, 40).empty()) << "below the smallest step that counts";
    const float angle = effects->RotationAngle();
    // The same twelve steps forward give three puffs, so here only the direction holds the dust
    // back.
    EXPECT_TRUE(Drive(-0.1f, 12).empty());
    EXPECT_LT(effects->RotationVelocity(), 0.0f);
    // The angles are compared raw: going backward has to lower the number itself, not wrap it
    // round to just under 360.
    EXPECT_LT(effects->RotationAngle(), angle) << "the wheels turn back";
}

TEST_F(Vehicle, NeighbouringWheelsAreOutOfPhase) {
    // One step is enough to have Update write the wheels' rotations.
    Drive(0.1f, 1);
    const Vector3 first = Platform::Tween::ToEuler(wheels[0]->LocalRotation());
    const Vector3 second = Platform::Tween::ToEuler(wheels[1]->LocalRotation());
    // Adding 360 before the remainder keeps the result positive when the second angle has wrapped.
    // With 350 and 20 the difference is -330, then 30; with 10 and 40 it is 30, then 390, then 30
    // again.
    EXPECT_NEAR(std::fmod(second.x - first.x + 360.0f, 360.0f), 30.0f, 1e-2f);
}

TEST_F(Vehicle, AWheelOfNoRadiusKeepsAFiniteAngle) {
    // A turn worked out as distance over radius would be infinite here, and an angle that adds up
    // its turns would never become finite again. Five frames give such a value time to show.
    effects->_radius = 0.0f;
    Drive(0.1f, 5);
    EXPECT_TRUE(std::isfinite(effects->RotationAngle()));
    EXPECT_TRUE(std::isfinite(effects->RotationVelocity()));
}

TEST_F(Vehicle, WheelsFollowTheGroundAndRestWhereItIsGone) {
    // The wheels' height is settled in FixedUpdate, so no Update is needed before the check.
    effects->FixedUpdate();
    // Measured in the world, not under the body: the untouched wheel would read 0.5.
    EXPECT_NEAR(Platform::Engine::PoseOf(*wheels[0]).position.y, 0.3f, 1e-4f) << "the radius above the ground";

    Platform::Engine::DebugDrawRecorder draw;
    effects->DrawGizmos(draw);
    // Two wheels with three commands each make 6.
    EXPECT_EQ(draw.Commands().size(), 6u) << "a line and two spheres per wheel";

    // The wheels now hang at about 4.5 with the ground top still at 0, which has to count as no
    // ground under them.
    body->LocalPosition({0.0f, 5.0f, 0.0f});
    effects->FixedUpdate();
    // The first FixedUpdate has already moved this wheel, so its rest offset must have been
    // remembered from before that and not read from where it stands now. The comparison is exact.
    EXPECT_EQ(wheels[0]->LocalPosition(), (Vector3{-0.5f, -0.5f, 0.0f})) << "back at its rest offset";
}

// One row for a single wheel: how far it moves between two updates, the time given to the second
// update, and the radius.
struct WheelCase {
    const char* name;
    Vector3 step;
    float deltaTime;
    float radius;
};

class Wheel : public ::testing::TestWithParam<WheelCase> {};

TEST_P(Wheel, TurnsForwardEitherWayAndStaysFinite) {
    const WheelCase& row = GetParam();
    Support::Physics::TestWorld world;
    Platform::Engine::SceneObject& object = world.Object("Wheel");
    auto& wheel = object.AddBehaviour<Behaviours::WheelRotationFromDistanceBehaviour>();
    wheel._radius = row.radius;
    wheel.ApplyAuthoringDefaults();
    // The first update gives the wheel a position to measure from, so the second one sees exactly
    // row.step.
    wheel.Update(0.1f);
    object.LocalPosition(object.LocalPosition() + row.step);
    wheel.Update(row.deltaTime);
    EXPECT_TRUE(std::isfinite(wheel.RotationAngle()));
    // The Backward row must meet this as well: this behaviour turns by the length of the step and
    // ignores its direction, unlike the vehicle's wheels, which turn back.
    EXPECT_GE(wheel.RotationAngle(), 0.0f);
    // With no time or no radius the angle may stay at zero, so those rows ask only for a finite
    // value that is not negative.
    if (row.deltaTime > 0.0f && row.radius > 0.0f) {
        EXPECT_GT(wheel.RotationAngle(), 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Wheel,
                         ::testing::Values(WheelCase{"Forward", {0.0f, 0.0f, 0.1f}, 0.1f, 0.3f},
                                           WheelCase{"Backward", {0.0f, 0.0f, -0.1f}, 0.1f, 0.3f},
                                           WheelCase{"TimeStopped", {0.0f, 0.0f, 0.1f}, 0.0f, 0.3f},
                                           WheelCase{"NoRadius", {0.0f, 0.0f, 0.1f}, 0.1f, 0.0f}),
                         [](const ::testing::TestParamInfo<WheelCase>& caseInfo) {
                             // GoogleTest builds the test's name from this, so a row's name may
                             // hold only letters, digits and underscores and must be unique in the
                             // suite.
                             return std::string(caseInfo.param.name);
                         });

TEST(WheelDefaults, TheOffsetComesFromTheWheelOnlyWhileNearZero) {
    Support::Physics::TestWorld world;
    Platform::Engine::SceneObject& object = world.Object("Wheel", {1.0f, 0.0f, 0.0f});
    auto& wheel = object.AddBehaviour<Behaviours::WheelRotationFromDistanceBehaviour>();
    // This offset is about 0.17 long and still counts as near zero, so it gives way to the
    // object's own position, 1 along x. The 0.5 set further down is long enough to be kept.
    wheel._offset = {0.1f, 0.1f, 0.1f};
    wheel.ApplyAuthoringDefaults();
    EXPECT_EQ(wheel._transform.Get(), &object);
    EXPECT_EQ(wheel._offset, (Vector3{1.0f, 0.0f, 0.0f}));
    wheel._offset = {0.5f, 0.0f, 0.0f};
    wheel.ApplyAuthoringDefaults();
    EXPECT_EQ(wheel._offset, (Vector3{0.5f, 0.0f, 0.0f}));
}

TEST(ReparentEffect, MovesTheEffectOnceAndSwitchesOff) {
    Support::Physics::TestWorld world;
    // The place and the scale both differ from the defaults, so the resets checked below can't
    // pass by chance.
    Platform::Engine::SceneObject& effect = world.Object("Sparks", {3.0f, 2.0f, 1.0f});
    effect.LocalScale({2.0f, 2.0f, 2.0f});
    Platform::Engine::SceneObject& hand = world.Object("Hand", {-4.0f, 0.0f, 0.0f});
    auto& reparent = world.Object("Reparent").AddBehaviour<Behaviours::ReparentEffectBehaviour>();
    reparent._target = effect.GetRef();
    reparent._destination = hand.GetRef();
    reparent.Update();
    EXPECT_EQ(effect.Parent(), &hand);
    // The local position is cleared, not converted: the effect jumps to the hand and doesn't keep
    // its old place in the world.
    EXPECT_EQ(effect.LocalPosition(), Vector3{});
    EXPECT_EQ(effect.LocalScale(), (Vector3{1.0f, 1.0f, 1.0f}));
    // Switching itself off is what makes the move happen once.
    EXPECT_FALSE(reparent.Enabled());
}

} // namespace
} // namespace VehicleEffectsTest
