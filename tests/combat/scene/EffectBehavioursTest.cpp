/*
 * Checks how effect behaviours draw themselves over time and mark their entity destroyed when they
 * are done. A typical test puts a behaviour on a new object, wires its references by hand, calls
 * Spawn with an entity, and runs 0.1 s frames up to just before and just after the expected end.
 * Ending sets the entity's isDestroyed flag; no clean-up system runs here, so a flagged entity can
 * still be read afterwards. References and component values must be set before Spawn, which reads
 * them to lay out the first picture.
 */
#include "CombatStage.h"

#include "combat/scene/CombatEffectBehaviours.h"
#include "ecs/Combat/CombatEntity.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Mathf.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace CombatSceneTests::EffectBehavioursTest {
namespace {

using namespace Ecs::Combat;
using Platform::Mathf;

// A countdown entity made now, lasting duration seconds.
CombatEntity& Countdown(CombatStage& stage, float radius, float duration, Vector3 position = {}) {
    CombatEntity& entity = stage.Effect("Countdown", position);
    entity.AddRadius(radius);
    entity.AddDuration(duration);
    // Now is real time since startup. Frames run between this call and Spawn make the timestamp
    // older than the spawn, which the rectangle test relies on.
    entity.AddTimestamp(stage.Now());
    entity.AddNormal(Vector3{0, 0, 1});
    return entity;
}

// A circle countdown on a new object, its fill on a child.
struct Circle {
    explicit Circle(CombatStage& stage)
        : object(stage.engine.host.CreateObject("Circle")), inner(object.CreateChild("Inner")),
          circle(object.AddBehaviour<CircleCountdownCombatBehaviour>(stage.services)) {
        circle._inner = inner.GetRef();
    }
    // Members are initialised in this order, and the second and third are made from the first. A
    // test also unpacks them by position, so a new order would change what its names mean. They
    // refer to things the stage's host owns and stay valid when the Circle itself is gone.
    SceneObject& object;
    SceneObject& inner;
    CircleCountdownCombatBehaviour& circle;
};

TEST(EffectBehaviours, ACircleCountdownFillsOverItsDurationThenEnds) {
    CombatStage stage;
    auto [object, inner, circle] = Circle(stage);
    CombatEntity& entity = Countdown(stage, 3, 2, {1, 0, 2});
    circle.Spawn(entity);
    // The scale is the diameter: radius 3 gives 6 on each axis.
    EXPECT_EQ(object.LocalScale(), Vector3(6, 6, 6));
    EXPECT_EQ(Platform::Engine::PoseOf(object).position, Vector3(1, 0, 2));

    stage.Frames(10); // one second of two
    EXPECT_NEAR(inner.LocalScale().x, 0.5f, 1e-3f);
    EXPECT_FALSE(entity.isDestroyed());
    // 21 frames make 2.1 s; the frame beyond 2 s absorbs rounding in the summed clock.
    stage.Frames(11);
    EXPECT_GE(inner.LocalScale().x, 1.0f);
    EXPECT_TRUE(entity.isDestroyed());
    EXPECT_FALSE(circle.Enabled());
}

TEST(EffectBehaviours, ACountdownWhoseEntityIsDestroyedEarlyLeavesTheEntityMadeInItsPlaceAlone) {
    CombatStage stage;
    Circle countdown(stage);
    CombatEntity& first = Countdown(stage, 3, 2);
    countdown.circle.Spawn(first);
    // Destroy removes the entity from the context at once, unlike the isDestroyed flag. The object
    // can be handed out again once no one retains it, which is why the count must be zero.
    first.Destroy();
    EXPECT_EQ(stage.combat.retainedEntitiesCount(), 0) << "the view lets its entity go as it is destroyed";

    CombatEntity& next = Countdown(stage, 3, 1);
    // Without the same address the test would prove nothing: the danger is a kept pointer that now
    // leads to another entity.
    ASSERT_EQ(&next, &first) << "the context hands the same object out again";
    // 2.1 s, past the two seconds of the first countdown, so a timer still running would have
    // ended the new entity by now.
    stage.Frames(21);
    EXPECT_FALSE(next.isDestroyed()) << "the countdown's own entity went; it ends no other";
}

TEST(EffectBehaviours, AConeCountdownDrawsItsArcAndSidesAroundForward) {
    CombatStage stage;
    SceneObject& object = stage.engine.host.CreateObject("Cone");
    auto& cone = object.AddBehaviour<ConeCountdownCombatBehaviour>(stage.services);
    cone._outer = object.CreateChild("Outer")
                      .AddBehaviour<Platform::Render::Disc>()
                      .Owner()
                      .GetBehaviourRef<Platform::Render::Disc>();
    SceneObject& innerObject = object.CreateChild("Inner");
    cone._inner = innerObject.AddBehaviour<Platform::Render::Disc>().Owner().GetBehaviourRef<Platform::Render::Disc>();
    SceneObject& leftObject = object.CreateChild("Left");
    // Only the left line's child is moved from its parent's origin, to show that the line's points
    // start from the child's local position.
    leftObject.LocalPosition({0, 0, 0.5f});
    cone._left = leftObject.AddBehaviour<Platform::Render::Line>().Owner().GetBehaviourRef<Platform::Render::Line>();
    cone._right = object.CreateChild("Right")
                      .AddBehaviour<Platform::Render::Line>()
                      .Owner()
                      .GetBehaviourRef<Platform::Render::Line>();
    CombatEntity& entity = Countdown(stage, 4, 1);
    // Disc angles put forward at 90 degrees, so a cone of 90 spans 90 - 45 = 45 to 90 + 45 = 135.
    entity.AddCone(90);
    cone.Spawn(entity);

    for (Platform::Render::Disc* disc : {cone._outer.Get(), cone._inner.Get()}) {
        EXPECT_FLOAT_EQ(disc->Radius, 4);
        EXPECT_NEAR(disc->AngleRadiansStart, 45 * Mathf::Deg2Rad, 1e-5f);
        EXPECT_NEAR(disc->AngleRadiansEnd, 135 * Mathf::Deg2Rad, 1e-5f);
    }
    // At 45 degrees both x and z are 4 x 0.7071 = 2.828. The left line's end adds its child's 0.5
    // to z, giving 3.328; its x is positive and the right line's negative.
    const float side = std::sqrt(0.5f) * 4;
    const Platform::Render::Line& left = *cone._left.Get();
    EXPECT_EQ(left.Start, Vector3(0, 0, 0.5f));
    EXPECT_NEAR(left.End.x, side, 1e-4f);
    EXPECT_NEAR(left.End.z, 0.5f + side, 1e-4f);
    const Platform::Render::Line& right = *cone._right.Get();
    EXPECT_NEAR(right.End.x, -side, 1e-4f);
    EXPECT_NEAR(right.End.z, side, 1e-4f);

    stage.Frames(5);
    // The inner disc keeps its full radius of 4 and fills by the scale of its object: 0.5 s of 1 s
    // gives 0.5.
    EXPECT_NEAR(innerObject.LocalScale().x, 0.5f, 1e-3f);
    EXPECT_FALSE(entity.isDestroyed());
    stage.Frames(6);
    EXPECT_TRUE(entity.isDestroyed());
}

TEST(EffectBehaviours, ARectCountdownEndsAfterItsDurationFromItsOwnStart) {
    CombatStage stage;
    SceneObject& object = stage.engine.host.CreateObject("Rect");
    auto& rect = object.AddBehaviour<RectCountdownCombatBehaviour>(stage.services);
    auto& shape = object.AddBehaviour<Platform::Render::Rectangle>();
    rect._rectangle = object.GetBehaviourRefTo(shape);
    CombatEntity& entity = Countdown(stage, 5, 1);
    stage.Frames(5); // its Timestamp is half a second old, which the strip does not read
    rect.Spawn(entity);
    // The strip takes its length from the entity's radius.
    EXPECT_FLOAT_EQ(shape.Height, 5);
    // 0.9 s after Spawn but 1.4 s after the timestamp: a timer that read the timestamp would
    // already have ended the entity.
    stage.Frames(9);
    EXPECT_FALSE(entity.isDestroyed());
    stage.Frames(2);
    EXPECT_TRUE(entity.isDestroyed());
}

struct ExplosionCase {
    const char* name;
    // Seconds; a negative value means no timeout, so only the particles can end the effect.
    float timeout;
    int framesUntilParticlesStop; // 0: they play on
    int framesUntilDestroyed;     // 0: never within the run
};

TEST(EffectBehaviours, AnExplosionEndsWithItsParticlesOrItsTimeout) {
    const ExplosionCase cases[] = {
        {"no timeout, particles stop", -1, 15, 15},
        {"no timeout, particles play on", -1, 0, 0},
        {"timeout 2, particles play on", 2, 0, 21}, // 2 s of 0.1 s frames, give or take a rounding
        {"timeout 2, particles stop first", 2, 5, 5},
    };
    for (const ExplosionCase& c : cases) {
        SCOPED_TRACE(c.name);
        CombatStage stage;
        SceneObject& object = stage.engine.host.CreateObject("Explosion");
        auto& explosion = object.AddBehaviour<GrenadeExplosionCombatBehaviour>(stage.services);
        explosion._timeout = c.timeout;
        CombatEntity& entity = stage.Effect("Explosion", {0, 1, 0});
        explosion.Spawn(entity);
        // Zero stands for never, as in the table. The run's 40 frames are 4 s, twice the longest
        // timeout.
        int destroyedAt = 0;
        for (int frame = 1; frame <= 40 && destroyedAt == 0; ++frame) {
            stage.Frames(1);
            // Called by hand in place of the particle system, after the frame's update and before
            // the check, so the entity must be flagged in that same frame. Frames count from 1, so
            // a table value of 0 never matches.
            if (frame == c.framesUntilParticlesStop) explosion.OnParticleSystemStopped();
            if (entity.isDestroyed()) destroyedAt = frame;
        }
        // Only an end by timeout depends on summed frame times and may be one frame off; the other
        // cases must match exactly.
        EXPECT_NEAR(destroyedAt, c.framesUntilDestroyed, c.timeout >= 0 && c.framesUntilParticlesStop == 0 ? 1 : 0);
    }
}

TEST(EffectBehaviours, ATracerStartsToFollowItsEndAsItFades) {
    CombatStage stage;
    SceneObject& object = stage.engine.host.CreateObject("Tracer");
    auto& line = object.AddBehaviour<Platform::Render::LineRenderer>();
    auto& tracer = object.AddBehaviour<BulletLineCombatBehaviour>(stage.services);
    CombatEntity& entity = stage.Effect("Tracer", {0, 1, 0});
    entity.AddDestination(Vector3{0, 1, 8});
    tracer.Spawn(entity);
    EXPECT_EQ(line.GetPosition(0), Vector3(0, 1, 0));
    EXPECT_EQ(line.GetPosition(1), Vector3(0, 1, 8));

    stage.Frames(5);                                 // half of its second
    EXPECT_NEAR(line.GetPosition(0).z, 1.0f, 1e-3f); // a quarter of the way at the end
    EXPECT_NEAR(line.StartColor.a, 0.5f, 1e-3f);
    EXPECT_FALSE(entity.isDestroyed());
    // The start has moved 8 x 0.25 x t. Ending on the tenth frame leaves it at 2.0 and on the
    // eleventh at 2.2, so the bounds accept both.
    stage.Frames(6);
    EXPECT_GE(line.GetPosition(0).z, 2.0f);
    EXPECT_LE(line.GetPosition(0).z, 2.21f);
    EXPECT_TRUE(entity.isDestroyed());
}

TEST(EffectBehaviours, ATracerThatEndsWhereItStartsIsAPoint) {
    CombatStage stage;
    SceneObject& object = stage.engine.host.CreateObject("Tracer");
    auto& line = object.AddBehaviour<Platform::Render::LineRenderer>();
    auto& tracer = object.AddBehaviour<BulletLineCombatBehaviour>(stage.services);
    CombatEntity& entity = stage.Effect("Tracer", {2, 1, 3});
    entity.AddDestination(Vector3{2, 1, 3});
    tracer.Spawn(entity);
    stage.Frames(3);
    const Vector3 start = line.GetPosition(0);
    // Dividing by the zero length of this tracer to find its direction would give NaN, which would
    // then spread into the drawn points.
    EXPECT_FALSE(std::isnan(start.x) || std::isnan(start.y) || std::isnan(start.z));
    EXPECT_EQ(start, Vector3(2, 1, 3));
    EXPECT_EQ(line.GetPosition(1), Vector3(2, 1, 3));
}

TEST(EffectBehaviours, ATimedEffectPlaysItsParticlesForItsDuration) {
    CombatStage stage;
    SceneObject& object = stage.engine.host.CreateObject("Timed");
    auto& particles = object.AddBehaviour<Platform::Render::ParticleSystem>();
    auto& timed = object.AddBehaviour<TimedEffectCombatBehaviour>(stage.services);
    timed._effect = object.GetBehaviourRefTo(particles);
    CombatEntity& entity = Countdown(stage, 1, 0.5f);
    timed.Spawn(entity);
    EXPECT_TRUE(particles.IsPlaying());
    stage.Frames(4);
    EXPECT_FALSE(entity.isDestroyed());
    stage.Frames(2);
    EXPECT_TRUE(entity.isDestroyed());
    // Despawn must leave the particles stopped, so that an object that is used again does not
    // start with the last effect still playing.
    timed.Despawn(entity);
    EXPECT_FALSE(particles.IsPlaying());
}

TEST(EffectBehaviours, ATimerOfNoLengthEndsAtOnce) {
    // Zero divided by zero would be NaN, and comparing NaN with 1 is false, so a timer of no
    // length would not end. It counts as complete instead.
    EXPECT_FLOAT_EQ(TimerProgress(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(TimerProgress(1, 4), 0.25f);
}

} // namespace
} // namespace CombatSceneTests::EffectBehavioursTest
