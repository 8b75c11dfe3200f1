// A headless fight with the shipped kinds of flight: a thrown grenade and a missile that shows its
// path first, from the request through the pooled objects' flights to their explosions, and the
// objects back in the pool for the next shot.
#include "CombatStage.h"
#include "combat/CombatWorld.h"

#include "combat/projectiles/OnCompleteCombatSystem.h"
#include "combat/projectiles/ProjectileFactoryCombatSystem.h"
#include "combat/scene/CombatEffectTemplates.h"
#include "combat/scene/CombatPrefabPool.h"
#include "combat/scene/PrefabFactoryCombatSystem.h"
#include "ecs/Combat/CleanupCombatSystem.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Game/GameEntity.h"
#include "support/core/ScriptedRandom.h"
#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>

namespace CombatSceneTests::CombatFightTest {
namespace {

using namespace Ecs::Combat;
using CombatTests::CombatWorld;

constexpr int Thrower = 1;
constexpr int Target = 2;

constexpr const char* Kinds = R"([
    {"Id": "Projectile.Grenade",
     "OnCreateEffects": [{"Type": "Grenade", "Prefab": "Effect.Grenade", "Speed": 12, "SpeedMultiplier": 1,
                          "OnCompleteListener": true}],
     "OnSuccessDamage": [{"AreaType": "Circle", "AreaParameters": [3, 0, 0]}],
     "OnSuccessEffects": [{"Type": "Explosion", "Prefab": "Effect.Explosion"}]},
    {"Id": "Projectile.Rocket",
     "OnCreateEffects": [{"Type": "Missile", "Prefab": "Effect.Missile.Countdown", "Speed": 15,
                          "OnCompleteListener": true}],
     "OnSuccessDamage": [{"AreaType": "Circle", "AreaParameters": [2, 0, 0]}],
     "OnSuccessEffects": [{"Type": "Explosion", "Prefab": "Effect.Explosion"}]}
])";

// Objects made from the combat templates a frame after they are asked for.
class TemplateInstances final : public Ecs::IInstanceProvider {
public:
    TemplateInstances(CombatStage& stage) : _stage(stage) {}
    int made = 0;

    Platform::Tasks::Task<Platform::Engine::Ref<SceneObject>> Get(std::string name) override {
        co_await _stage.scheduler.WaitForFrames(1);
        SceneObject& object = _stage.engine.host.CreateObject(name);
        EXPECT_TRUE(CombatEffectTemplates::Build(name, object, _stage.services)) << name;
        ++made;
        co_return object.GetRef();
    }

private:
    CombatStage& _stage;
};

struct Fight {
    Fight() {
        world.Table(Kinds);
        stage.services.Physics = &field.Physics();
        stage.services.Layers = &field.Physics().Layers();
        world.Sheet(Thrower);
        world.Sheet(Target);
        world.Creature(Thrower, {0, 0, 0});
        world.Creature(Target, {0, 0, 9});
        field.Creature("Target", {0, 0, 9});
        field.Box("Ground", {0, -0.5f, 0}, {100, 1, 100});
    }

    // One frame of the gameplay scene as it binds these systems: requests, shown objects, the engine's
    // frame (the objects' steps and the waits), arrivals, then the clean-up.
    void Frame() {
        world.factorySystem.Execute();
        factory.Execute();
        stage.Frames(1);
        world.onComplete.Execute();
        world.factorySystem.Execute();
        factory.Execute();
        cleanup.Cleanup();
    }

    // Frames until the condition holds, at most limit; the frames it took.
    template <typename TCondition>
    int FramesUntil(TCondition&& condition, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            Frame();
            if (condition()) return frame;
        }
        return -1;
    }

    std::size_t Alive(const char* prefab) { return world.WithPrefab(prefab).size(); }

    CombatWorld world;
    CombatStage stage{1.0 / 30.0}; // the game's target rate
    Support::Physics::TestWorld field;
    SceneObject& parent = stage.engine.host.CreateObject("Effects");
    OneParent parents{parent};
    TemplateInstances instances{stage};
    CombatPrefabPool pool{{parents, instances}};
    PrefabFactoryCombatSystem factory{{pool}, world.combat};
    CleanupCombatSystem cleanup{{world.combat, pool}};
};

TEST(CombatFight, AThrownGrenadeFliesLandsExplodesAndItsObjectsAreReused) {
    Fight fight;
    fight.world.random.PushFloat(0.5f);
    fight.world.Request("Projectile.Grenade", Thrower, Target);
    fight.Frame();
    ASSERT_EQ(fight.Alive("Effect.Grenade"), 1u);
    CombatEntity& grenade = *fight.world.WithPrefab("Effect.Grenade").at(0);
    const Vector3 destination = grenade.destination().Position;

    // Lands near the target, explodes where it stopped; the explosion ends on its timer.
    ASSERT_GT(fight.FramesUntil([&] { return fight.Alive("Effect.Explosion") == 1; }, 90), 0);
    EXPECT_EQ(fight.Alive("Effect.Grenade"), 0u);
    const CombatEntity& blast = *fight.world.WithPrefab("Effect.Explosion").at(0);
    EXPECT_LT((blast.position().Vector - destination).Magnitude(), 1.0f);
    EXPECT_EQ(fight.pool.PooledCount("Effect.Grenade"), 1u);
    ASSERT_GT(fight.FramesUntil([&] { return fight.Alive("Effect.Explosion") == 0; }, 90), 0);
    EXPECT_EQ(fight.pool.PooledCount("Effect.Explosion"), 1u);
    EXPECT_EQ(fight.instances.made, 2);

    // The second throw takes the pooled objects.
    fight.world.Request("Projectile.Grenade", Thrower, Target);
    ASSERT_GT(fight.FramesUntil([&] { return fight.Alive("Effect.Explosion") == 1; }, 90), 0);
    EXPECT_EQ(fight.instances.made, 2);
}

TEST(CombatFight, AMissileShowsItsPathThenHitsItsTargetAndFliesOnUntilCleared) {
    Fight fight;
    fight.world.Request("Projectile.Rocket", Thrower, Target);
    fight.Frame();
    ASSERT_EQ(fight.Alive("Effect.Missile.Countdown"), 1u);
    CombatEntity& rocket = *fight.world.WithPrefab("Effect.Missile.Countdown").at(0);
    fight.Frame(); // its object arrives
    const Vector3 start = rocket.position().Vector;
    fight.FramesUntil([] { return false; }, 15);
    EXPECT_EQ(rocket.position().Vector, start) << "still showing its path";

    // The strip's second passes, the missile flies and meets the target's body 9 m ahead.
    ASSERT_GT(fight.FramesUntil([&] { return fight.Alive("Effect.Explosion") == 1; }, 60), 0);
    EXPECT_EQ(fight.Alive("Effect.Missile.Countdown"), 0u);
    const CombatEntity& blast = *fight.world.WithPrefab("Effect.Explosion").at(0);
    EXPECT_NEAR(blast.position().Vector.z, 8.5f, 1.0f);
    EXPECT_EQ(fight.pool.PooledCount("Effect.Missile.Countdown"), 1u);
}

} // namespace
} // namespace CombatSceneTests::CombatFightTest
