/*
 * Checks how grenades and missiles move their entity, when they mark it complete, and how a
 * countdown can hold back or accompany a flight. A test gives an entity a position and a velocity,
 * spawns the behaviour on it and runs frames; the behaviour writes the new position back to the
 * entity. Completing and ending are separate: a flight sets isComplete, while a countdown on its
 * own sets isDestroyed. Movement follows the game's time, but the flights' lifetimes follow real
 * time. Physics comes from the stage's services, either a fake that counts casts or a small world
 * with real shapes.
 */
#include "CombatStage.h"

#include "combat/keys/IVisualEffectsSettings.h"
#include "combat/scene/FlightBehaviours.h"
#include "ecs/Combat/CombatEntity.h"
#include "platform/engine/WorldPose.h"
#include "platform/render/Renderers.h"
#include "support/physics/FakePhysics.h"
#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace CombatSceneTests::FlightBehavioursTest {
namespace {

using namespace Ecs::Combat;
using Support::Physics::EQueryKind;

class GrenadeTrails final : public IVisualEffectsSettings {
public:
    // Set before Spawn, which is when the missile turns its line on or off.
    bool on = true;
    bool IsBulletBloodEnabled() const override { return false; }
    bool IsBodyDebrisEnabled() const override { return false; }
    bool IsBulletTrailEnabled() const override { return false; }
    bool IsCameraImpulseEnabled() const override { return false; }
    bool IsFirearmFlashEnabled() const override { return false; }
    bool IsFirearmShellEnabled() const override { return false; }
    bool IsExplosionsEnabled() const override { return false; }
    bool IsGrenadeTrailEnabled() const override { return on; }
};

// A flying entity at the position with the velocity.
CombatEntity& Flight(CombatStage& stage, Vector3 position, Vector3 velocity) {
    // Has no destination or speed multiplier; tests that need them add them before Spawn.
    CombatEntity& entity = stage.Effect("Flight", position);
    entity.AddVelocity(velocity);
    return entity;
}

struct FlightStage : CombatStage {
    // The constructor's body runs after the member physics is built, and before a test can add a
    // behaviour that uses the services.
    FlightStage() { services.Physics = &physics; }
    Support::Physics::FakePhysics physics;
};

TEST(GrenadeFlight, ItCompletesNearItsDestinationWithoutACastAndStaysPut) {
    FlightStage stage;
    SceneObject& object = stage.engine.host.CreateObject("Grenade");
    auto& grenade = object.AddBehaviour<GrenadeCombatBehaviour>(stage.services);
    CombatEntity& entity = Flight(stage, {0, 1, 0}, {0, 0, 10});
    entity.AddSpeedMultiplier(1);
    // One 0.1 s frame ends at (0, 0.902, 1): within sqrt(0.1) of the destination.
    entity.AddDestination(Vector3{0, 0.8f, 1.2f});
    grenade.Spawn(entity);
    stage.Frames(1);
    EXPECT_TRUE(entity.isComplete());
    // The landing point is 0.102 and 0.2 away on y and z, a squared distance of about 0.05, which
    // is under 0.1. Arrival is therefore settled without asking physics.
    EXPECT_EQ(stage.physics.Count(EQueryKind::Ray) + stage.physics.Count(EQueryKind::SphereCast), 0u);
    const Vector3 landed = entity.position().Vector;
    EXPECT_NEAR(landed.y, 0.902f, 1e-4f);
    EXPECT_NEAR(landed.z, 1.0f, 1e-4f);
    // Further frames must not move it, although its velocity is still on the entity.
    stage.Frames(5);
    EXPECT_EQ(entity.position().Vector, landed);
    EXPECT_EQ(Platform::Engine::PoseOf(object).position, landed);
}

TEST(GrenadeFlight, ItFallsFasterWithItsSpeedMultiplierAndCastsItsStep) {
    FlightStage stage;
    SceneObject& object = stage.engine.host.CreateObject("Grenade");
    auto& grenade = object.AddBehaviour<GrenadeCombatBehaviour>(stage.services);
    CombatEntity& entity = Flight(stage, {0, 10, 0}, {0, 0, 10});
    // The multiplier acts twice on the fall, once on gravity and once on the step, so the drop
    // grows from 0.098 to 0.392, while the forward move only doubles from 1 to 2.
    entity.AddSpeedMultiplier(2);
    entity.AddDestination(Vector3{0, 0, 100});
    grenade.Spawn(entity);
    stage.Frames(1);
    // Gravity 2 x 9.8 x 0.1 gained, the whole velocity doubled: (0, -3.92, 20) x 0.1.
    EXPECT_NEAR(entity.position().Vector.y, 10 - 0.392f, 1e-4f);
    EXPECT_NEAR(entity.position().Vector.z, 2, 1e-4f);
    // Far from its destination, the grenade checks its step with one ray. The fake reports no hit,
    // so it flies on.
    EXPECT_EQ(stage.physics.Count(EQueryKind::Ray), 1u);
    EXPECT_FALSE(entity.isComplete());
}

TEST(MissileFlight, ItCompletesOnItsLifetimeAndFliesOn) {
    FlightStage stage;
    SceneObject& object = stage.engine.host.CreateObject("Missile");
    auto& missile = object.AddBehaviour<MissileCombatBehaviour>(stage.services);
    CombatEntity& entity = Flight(stage, {}, {0, 0, 2});
    missile.Spawn(entity);
    // 4.9 s is too early and 5.1 s is enough. The two frames between the checks leave room for
    // rounding around the lifetime.
    stage.Frames(49);
    EXPECT_FALSE(entity.isComplete());
    stage.Frames(2);
    EXPECT_TRUE(entity.isComplete());
    const float z = entity.position().Vector.z;
    stage.Frames(3);
    // Completion does not stop a missile: three more frames at speed 2 add 0.6. Only the Despawn
    // below holds it in place.
    EXPECT_NEAR(entity.position().Vector.z, z + 0.6f, 1e-3f);
    missile.Despawn(entity);
    stage.Frames(1);
    EXPECT_NEAR(entity.position().Vector.z, z + 0.6f, 1e-3f);
    EXPECT_FALSE(missile.Enabled());
}

TEST(MissileFlight, AHitCompletesItAndItFliesOn) {
    CombatStage stage;
    Support::Physics::TestWorld field;
    field.Box("Wall", {0, 0, 2}, {4, 4, 0.2f});
    stage.services.Physics = &field.Physics();
    SceneObject& object = stage.engine.host.CreateObject("Missile");
    auto& missile = object.AddBehaviour<MissileCombatBehaviour>(stage.services);
    // With a sphere the front counts, not the centre. In the third frame the centre goes from z 1
    // to 1.5 and the front from 1.5 to 2, into the wall centred at 2; after the second frame the
    // front is still short of it.
    missile._raycastData.RaycastType = ERaycastType::SphereCast;
    missile._raycastData.RaycastRadius = 0.5f;
    CombatEntity& entity = Flight(stage, {}, {0, 0, 5});
    missile.Spawn(entity);
    stage.Frames(2);
    EXPECT_FALSE(entity.isComplete());
    stage.Frames(1); // at z 1.5 the sphere reaches the wall
    EXPECT_TRUE(entity.isComplete());
    stage.Frames(1);
    // The missile goes on through the wall after the hit: four steps of 0.5 end at 2.
    EXPECT_NEAR(entity.position().Vector.z, 2.0f, 1e-4f);
}

TEST(Flights, ALongPauseCompletesThemInTheFirstFrameAfterIt) {
    FlightStage stage;
    SceneObject& missileObject = stage.engine.host.CreateObject("Missile");
    auto& missile = missileObject.AddBehaviour<MissileCombatBehaviour>(stage.services);
    SceneObject& grenadeObject = stage.engine.host.CreateObject("Grenade");
    auto& grenade = grenadeObject.AddBehaviour<GrenadeCombatBehaviour>(stage.services);
    CombatEntity& flying = Flight(stage, {}, {0, 0, 2});
    // With no destination and nothing for the fake physics to hit, only the lifetime can complete
    // this grenade.
    CombatEntity& thrown = Flight(stage, {0, 50, 0}, {0, 0, 1});
    missile.Spawn(flying);
    grenade.Spawn(thrown);
    stage.Frames(1);
    // Paused: the game's time stands, real time runs past both lifetimes.
    stage.engine.time.TimeScale(0);
    // Moves real time alone, past the missile's five seconds. One frame must then be enough to
    // notice it, even with a time scale of zero.
    stage.engine.time.AdvanceRealtime(6);
    stage.Frames(1);
    EXPECT_TRUE(flying.isComplete());
    EXPECT_TRUE(thrown.isComplete());
    // The 0.2 comes from the single frame before the pause, at speed 2.
    EXPECT_NEAR(flying.position().Vector.z, 0.2f, 1e-4f) << "no step while paused";
}

TEST(Flights, TrailsFollowTheGrenadeTrailSwitch) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        FlightStage stage;
        GrenadeTrails switches;
        switches.on = on;
        SceneObject& object = stage.engine.host.CreateObject("Missile");
        auto& line = object.AddBehaviour<Platform::Render::LineRenderer>();
        line.PositionCount(3);
        auto& missile = object.AddBehaviour<MissileCombatBehaviour>(stage.services);
        missile._trail = object.GetBehaviourRefTo(line);
        // From the origin, where the last recorded point of a new behaviour is.
        CombatEntity& entity = Flight(stage, {}, {0, 0, 1});
        entity.AddEffectSettings(&switches);
        missile.Spawn(entity);
        EXPECT_EQ(line.IsEnabled(), on);
        if (!on) continue;
        // Spawn puts all points at the start, so no piece of line from an earlier flight is drawn.
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(line.GetPosition(i), Vector3::Zero());
        stage.Frames(1); // 0.1 m: the head moves, the rest waits for 0.15 m from the last point
        EXPECT_NEAR(line.GetPosition(0).z, 0.1f, 1e-4f);
        EXPECT_EQ(line.GetPosition(1), Vector3::Zero());
        // Now 0.2 m from the last recorded point, over the 0.15 m spacing: the new position is
        // recorded as the second point, and the old one moves on to the third.
        stage.Frames(1);
        EXPECT_NEAR(line.GetPosition(1).z, 0.2f, 1e-4f);
        EXPECT_EQ(line.GetPosition(2), Vector3::Zero());
    }
}

struct DelayedMissile {
    explicit DelayedMissile(CombatStage& stage) : object(stage.engine.host.CreateObject("Delayed")) {
        // The missile needs an object of its own, because the composite makes it inactive while
        // the strip on the parent is still running.
        SceneObject& flyer = object.CreateChild("Missile");
        missile = &flyer.AddBehaviour<MissileCombatBehaviour>(stage.services);
        countdown = &object.AddBehaviour<RectCountdownBehaviour>(stage.services);
        countdown->_duration = 1;
        countdown->_length = 6;
        rectangle = &object.AddBehaviour<Platform::Render::Rectangle>();
        countdown->_rectangle = object.GetBehaviourRefTo(*rectangle);
        // Sits beside the strip and refers to both parts; tests spawn only the composite, which
        // starts the strip first and the missile later.
        composite = &object.AddBehaviour<MissileWithCountdownCombatBehaviour>(stage.services);
        composite->_missile = flyer.GetBehaviourRefTo(*missile);
        composite->_countdown = object.GetBehaviourRefTo(*countdown);
    }
    SceneObject& object;
    MissileCombatBehaviour* missile = nullptr;
    RectCountdownBehaviour* countdown = nullptr;
    Platform::Render::Rectangle* rectangle = nullptr;
    MissileWithCountdownCombatBehaviour* composite = nullptr;
};

TEST(DelayedMissileFlight, ItFliesOnceItsStripHasShown) {
    FlightStage stage;
    DelayedMissile delayed(stage);
    CombatEntity& entity = Flight(stage, {0, 1, 0}, {0, 0, 3});
    delayed.composite->Spawn(entity);
    EXPECT_FLOAT_EQ(delayed.rectangle->Height, 6);
    EXPECT_FALSE(delayed.missile->Owner().ActiveSelf());
    stage.Frames(5);
    // The entity already has its velocity, so an unchanged position shows that the missile is not
    // yet moving it.
    EXPECT_EQ(entity.position().Vector, Vector3(0, 1, 0));
    // Twelve frames in all, 1.2 s against the strip's one second.
    stage.Frames(7);
    EXPECT_TRUE(delayed.missile->Owner().ActiveSelf());
    EXPECT_FALSE(entity.isDestroyed()) << "the strip leaves the entity to the missile";
    EXPECT_FALSE(delayed.rectangle->IsEnabled());
    stage.Frames(2);
    // The distance is left open, since the frame in which the missile starts may shift by one with
    // rounding.
    EXPECT_GT(entity.position().Vector.z, 0.0f);
}

TEST(DelayedMissileFlight, TheStripWaitsForGameTime) {
    FlightStage stage;
    DelayedMissile delayed(stage);
    CombatEntity& entity = Flight(stage, {}, {0, 0, 3});
    delayed.composite->Spawn(entity);
    stage.engine.time.TimeScale(0);
    // Twenty frames would be twice the strip's second if they counted. Unlike a missile's
    // lifetime, the strip stands still while the game is paused.
    stage.Frames(20);
    EXPECT_FALSE(delayed.missile->Owner().ActiveSelf());
    stage.engine.time.TimeScale(1);
    stage.Frames(12);
    EXPECT_TRUE(delayed.missile->Owner().ActiveSelf());
}

TEST(DelayedMissileFlight, NoMissileForADestroyedOrDespawnedEntity) {
    for (const bool despawn : {false, true}) {
        SCOPED_TRACE(despawn ? "despawned" : "destroyed");
        FlightStage stage;
        DelayedMissile delayed(stage);
        CombatEntity& entity = Flight(stage, {}, {0, 0, 3});
        delayed.composite->Spawn(entity);
        stage.Frames(3);
        if (despawn) {
            delayed.composite->Despawn(entity);
        } else {
            // The flagged entity stays in the context, as no clean-up runs, so the launch has to
            // look at the flag when the strip ends.
            entity.isDestroyed(true);
        }
        // 1.8 s in all, well past the moment when the missile would have started.
        stage.Frames(15);
        EXPECT_FALSE(delayed.missile->Owner().ActiveSelf());
        EXPECT_EQ(delayed.missile->Entity(), nullptr);
        EXPECT_EQ(entity.position().Vector, Vector3::Zero());
    }
}

TEST(DelayedMissileFlight, NoMissileForTheEntityMadeInPlaceOfADestroyedOne) {
    FlightStage stage;
    DelayedMissile delayed(stage);
    CombatEntity& entity = Flight(stage, {}, {0, 0, 3});
    delayed.composite->Spawn(entity);
    stage.Frames(3);
    entity.Destroy();
    EXPECT_EQ(stage.combat.retainedEntitiesCount(), 0) << "the strip and the launch let their entity go";

    CombatEntity& next = Flight(stage, {}, {0, 0, 3});
    // Only with the same address can the test show that a launch still pending does not take the
    // new entity for its own.
    ASSERT_EQ(&next, &entity) << "the context hands the same object out again";
    stage.Frames(15);
    EXPECT_FALSE(delayed.missile->Owner().ActiveSelf());
    EXPECT_EQ(delayed.missile->Entity(), nullptr);
    // The new entity has a velocity too, so a missile wrongly started on it would have moved it.
    EXPECT_EQ(next.position().Vector, Vector3::Zero());
}

TEST(RectCountdown, AloneItEndsItsEntity) {
    FlightStage stage;
    SceneObject& object = stage.engine.host.CreateObject("Strip");
    // No rectangle is set: the strip must place itself and keep its time without one.
    auto& strip = object.AddBehaviour<RectCountdownBehaviour>(stage.services);
    strip._duration = 0.5f;
    // Given in the strip's own axes, where z is forward. Turned along the velocity (1, 0, 0), it
    // moves the strip from x 2 to x 3.
    strip._offset = {0, 0, 1};
    CombatEntity& entity = Flight(stage, {2, 0, 0}, {1, 0, 0});
    strip.Spawn(entity);
    // Turned along the velocity, the offset goes along it too.
    EXPECT_NEAR(Platform::Engine::PoseOf(object).position.x, 3, 1e-4f);
    stage.Frames(6);
    // Spawned directly, the strip ends the entity; under the composite it leaves that to the
    // missile.
    EXPECT_TRUE(entity.isDestroyed());
}

TEST(GrenadeWithCountdownFlight, TheRingWaitsWhereAndAsLongAsTheThrowLands) {
    FlightStage stage;
    SceneObject& object = stage.engine.host.CreateObject("Thrown");
    // A child, so that the ring can be made inactive while the grenade's object stays active.
    SceneObject& ring = object.CreateChild("Ring");
    SceneObject& fill = ring.CreateChild("Fill");
    auto& grenade = object.AddBehaviour<GrenadeCombatBehaviour>(stage.services);
    auto& countdown = ring.AddBehaviour<CircleCountdownBehaviour>(stage.services);
    countdown._radius = 2;
    countdown._inner = fill.GetRef();
    auto& composite = object.AddBehaviour<GrenadeWithCountdownCombatBehaviour>(stage.services);
    composite._grenade = object.GetBehaviourRefTo(grenade);
    composite._countdown = ring.GetBehaviourRefTo(countdown);
    CombatEntity& entity = Flight(stage, {0, 1.5f, 0}, {0, 0, 10});
    entity.AddSpeedMultiplier(1);
    // Spawn replaces this with the computed landing point. The fall per step grows with gravity:
    // after n steps of 1/30 s it is 9.8 / 900 x n(n + 1) / 2, which is 1.48 for 16 steps and 1.67
    // for 17, so the 17th passes 1.5. At speed 10 that is 17 / 3 = 5.67 forward.
    entity.AddDestination(Vector3{0, 0, 20});
    composite.Spawn(entity);
    // 30 frames a second: 17 steps to fall 1.5 m.
    EXPECT_NEAR(entity.destination().Position.z, 17.0f / 3.0f, 1e-3f);
    EXPECT_EQ(ring.LocalScale(), Vector3(4, 4, 4));
    // The landing time is 17 / 30 = 0.567 s, so 0.3 s fills the ring to about 0.53. The 30 is the
    // target rate, not the 0.1 s frames the stage runs.
    stage.Frames(3);
    EXPECT_NEAR(fill.LocalScale().x, 0.3f / (17.0f / 30.0f), 1e-3f);
    // Seven frames make 0.7 s, past the 0.567 s.
    stage.Frames(4);
    EXPECT_FALSE(ring.ActiveSelf()) << "full once the landing time has passed";
}

} // namespace
} // namespace CombatSceneTests::FlightBehavioursTest
