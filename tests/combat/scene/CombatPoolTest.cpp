/*
 * Checks how effect entities get scene objects from a pool and give them back. The factory system
 * hands an effect a pooled object at once, or asks the instance provider for a new one that
 * arrives some frames later. The clean-up system returns the object of a destroyed effect, and a
 * pre-warm system fills the pool ahead of need. The fixture joins these to one pool on one stage,
 * and its journal records spawns and despawns in order. No system runs by itself: a test calls
 * Execute or Cleanup, then runs frames so that objects under way can arrive.
 */
#include "CombatStage.h"
#include "combat/ProjectileTables.h"

#include "combat/projectiles/ProjectileDatabase.h"
#include "combat/scene/CombatPrefabPool.h"
#include "combat/scene/PreWarmPoolCombatSystem.h"
#include "combat/scene/PrefabFactoryCombatSystem.h"
#include "ecs/Combat/CleanupCombatSystem.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

namespace CombatSceneTests::CombatPoolTest {
namespace {

using namespace Ecs::Combat;

class CombatPool : public ::testing::Test {
protected:
    CombatPool() {
        instances.templates["Blast"] = [this](SceneObject& object) { object.AddBehaviour<JournalBehaviour>(journal); };
    }

    // A pooled object of the name, as the clean-up leaves one.
    SceneObject& Pooled(const std::string& name) {
        // Made by the host directly, so instances.made does not count it.
        SceneObject& object = stage.engine.host.CreateObject(name);
        object.AddBehaviour<JournalBehaviour>(journal);
        pool.Despawn(name, object);
        return object;
    }

    // Null both while the effect still waits for its object and when its behaviour has no
    // component set.
    SceneObject* ObjectOf(const CombatEntity& entity) {
        return entity.hasBehaviour() && entity.behaviour().Component ? &entity.behaviour().Component->Owner() : nullptr;
    }

    // Declared before the stage so that it is destroyed after it: behaviours on the stage's
    // objects hold a reference to the journal. Members after the stage take references to ones
    // above them, so their order must stay too.
    Journal journal;
    CombatStage stage;
    SceneObject& parent = stage.engine.host.CreateObject("Effects");
    OneParent parents{parent};
    SlowInstances instances{stage.engine.host, stage.scheduler};
    CombatPrefabPool pool{{parents, instances}};
    PrefabFactoryCombatSystem factory{{pool}, stage.combat};
    CleanupCombatSystem cleanup{{stage.combat, pool}};
};

TEST_F(CombatPool, TwoEffectsOfOneNameShareTheOnePooledObjectAndANewOne) {
    SceneObject& pooled = Pooled("Blast");
    CombatEntity& first = stage.Effect("Blast");
    CombatEntity& second = stage.Effect("Blast");
    factory.Execute();
    // The pooled object at once, active again; the second waits for a new instance.
    EXPECT_EQ(ObjectOf(first), &pooled);
    EXPECT_TRUE(pooled.ActiveSelf());
    EXPECT_FALSE(second.hasBehaviour());
    // The single entry also shows that putting the object into the pool by name wrote no despawn.
    EXPECT_EQ(journal, Journal{"spawn Blast #" + std::to_string(first.creationIndex())});

    // The provider waits two frames, so three leave one to spare.
    stage.Frames(3);
    SceneObject* made = ObjectOf(second);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, &pooled);
    EXPECT_EQ(made->Parent(), &parent);
    EXPECT_EQ(journal.back(), "spawn Blast #" + std::to_string(second.creationIndex()));
    EXPECT_EQ(instances.made, 1);
}

TEST_F(CombatPool, AnEffectDestroyedBeforeItsObjectArrivesGivesTheObjectBackUnspawned) {
    CombatEntity& blast = stage.Effect("Blast");
    factory.Execute();
    blast.isDestroyed(true);
    cleanup.Cleanup();
    // The request outlives its effect: it stays counted until the object arrives and has been put
    // in the pool.
    EXPECT_EQ(factory.WaitingCount(), 1u);

    stage.Frames(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(pool.PooledCount("Blast"), 1u);
    EXPECT_EQ(factory.WaitingCount(), 0u);
    // The next effect of the name takes it at once.
    CombatEntity& next = stage.Effect("Blast");
    factory.Execute();
    EXPECT_TRUE(next.hasBehaviour());
    EXPECT_EQ(instances.made, 1);
}

TEST_F(CombatPool, TheCleanUpReturnsTheObjectForTheNextEffect) {
    SceneObject& pooled = Pooled("Blast");
    SceneObject& anchor = stage.engine.host.CreateObject("Anchor");
    CombatEntity& first = stage.Effect("Blast");
    first.AddReparentTransform(anchor.GetRef());
    // Copied before the clean-up, since the context may hand the same entity object out again as
    // the second effect, and reading the index through first would then give the second's.
    const std::string one = std::to_string(first.creationIndex());
    factory.Execute();
    first.isDestroyed(true);
    cleanup.Cleanup();
    EXPECT_FALSE(pooled.ActiveSelf());
    EXPECT_EQ(pool.PooledCount("Blast"), 1u);

    CombatEntity& second = stage.Effect("Blast");
    factory.Execute();
    EXPECT_EQ(ObjectOf(second), &pooled);
    EXPECT_EQ(journal, (Journal{"spawn Blast #" + one, "despawn Blast #" + one,
                                "spawn Blast #" + std::to_string(second.creationIndex())}));
}

TEST_F(CombatPool, AnObjectWithoutACombatBehaviourGoesBackWithAnError) {
    // The template adds nothing, so the object arrives with no behaviour that could be spawned.
    instances.templates["Bare"] = [](SceneObject&) {};
    CombatEntity& bare = stage.Effect("Bare");
    // Capturing must start before the frames run, because the error is logged only when the object
    // arrives.
    Platform::LogCapture log;
    factory.Execute();
    stage.Frames(3);
    EXPECT_FALSE(bare.hasBehaviour());
    EXPECT_EQ(pool.PooledCount("Bare"), 1u);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines().at(0).text.find("Bare"), std::string::npos);
}

TEST_F(CombatPool, AnEffectWithoutAPositionIsNotShown) {
    Pooled("Blast");
    // Built from the context directly, since stage.Effect would add a position. An object of the
    // name lies ready in the pool, so a missing behaviour can't be put down to waiting.
    CombatEntity& unplaced = *stage.combat.CreateEntity();
    unplaced.AddPrefab("Blast");
    factory.Execute();
    EXPECT_FALSE(unplaced.hasBehaviour());
    EXPECT_EQ(pool.PooledCount("Blast"), 1u);
}

TEST_F(CombatPool, PrewarmingLeavesOneObjectOfEveryNameTheTableShows) {
    const auto database = CombatTests::ReadProjectiles(R"([
        {"Id": "Rifle", "OnCreateEffects": [{"Type": "Trail", "Prefab": "Trail"}, {"Type": "Impulse", "Prefab": "Shake"},
                                            {"Type": "Blood", "Prefab": ""}],
         "OnSuccessEffects": [{"Type": "Explosion", "Prefab": "Blast"}]},
        {"Id": "Launcher", "OnCreateEffects": [{"Type": "Missile", "Prefab": "Blast"}, {"Type": "Trail", "Prefab": "Trail"}]}
    ])");
    // Names come in the order the table first shows them, once each: Trail and Blast appear twice
    // in the table but once here, and the Impulse's Shake is left out.
    EXPECT_EQ(PreWarmPoolCombatSystem::CollectNames(*database), (std::vector<std::string>{"Trail", "Blast"}));
    GameContext game;
    PreWarmPoolCombatSystem prewarm{{*database, pool, stage.scheduler, game}};
    prewarm.Initialize();
    stage.Frames(PreWarmPoolCombatSystem::PrewarmFrames / 2);
    EXPECT_EQ(pool.PooledCount("Blast"), 0u) << "not before its ten frames";
    // The wait before prewarming comes first and the provider's own two frames follow, so the
    // objects need both spans to reach the pool.
    stage.Frames(PreWarmPoolCombatSystem::PrewarmFrames + instances.frames);
    EXPECT_EQ(pool.PooledCount("Trail"), 1u);
    EXPECT_EQ(pool.PooledCount("Blast"), 1u);
    EXPECT_EQ(pool.PooledCount("Shake"), 0u);
    EXPECT_EQ(instances.made, 2);
}

// A fight of many creatures shows many blood effects at once: their objects are made while the
// creatures arrive, and the fight's effects take them without making any.
TEST_F(CombatPool, BloodObjectsAreMadeAheadForEveryCreatureTheSceneHasHeldAtOnce) {
    instances.templates["Splash"] = [this](SceneObject& object) { object.AddBehaviour<JournalBehaviour>(journal); };
    const auto database = CombatTests::ReadProjectiles(R"([
        {"Id": "Rifle", "OnCreateEffects": [{"Type": "Blood", "Prefab": "Splash"}, {"Type": "Trail", "Prefab": "Trail"}]},
        {"Id": "Knife", "OnSuccessEffects": [{"Type": "Blood", "Prefab": "Splash"}]}
    ])");
    EXPECT_EQ(PreWarmPoolCombatSystem::CollectBloodNames(*database), (std::vector<std::string>{"Splash"}));
    GameContext game;
    PreWarmPoolCombatSystem prewarm{{*database, pool, stage.scheduler, game}};
    // Adds this many creatures to those already there; it does not bring the total up to count.
    const auto creatures = [&game](int count) {
        for (int i = 0; i < count; ++i) game.CreateEntity()->AddNpc(Ecs::Npc::NpcId("Bandit"));
    };

    prewarm.Execute();
    EXPECT_EQ(pool.MadeCount("Splash"), 0u) << "no creature, no blood";
    creatures(3);
    // The second run finds three creatures and three objects already asked for, so it adds none.
    // MadeCount rises with the request, before an object exists; otherwise this run would ask for
    // three more.
    prewarm.Execute();
    prewarm.Execute();
    EXPECT_EQ(pool.MadeCount("Splash"), 3u) << "asked once for each creature";
    EXPECT_EQ(pool.MadeCount("Trail"), 0u);
    stage.Frames(instances.frames + 1);
    EXPECT_EQ(pool.PooledCount("Splash"), 3u);
    EXPECT_TRUE(journal.empty()) << "made ahead, never shown";

    // Three effects at once take the waiting objects, under the scene's parent.
    std::vector<CombatEntity*> splashes{&stage.Effect("Splash"), &stage.Effect("Splash"), &stage.Effect("Splash")};
    // No frames run after this call, so the objects must come from the pool.
    factory.Execute();
    for (CombatEntity* splash : splashes) {
        ASSERT_NE(ObjectOf(*splash), nullptr);
        EXPECT_EQ(ObjectOf(*splash)->Parent(), &parent);
    }
    EXPECT_EQ(instances.made, 3);

    // More creatures than ever: only the difference is made; fewer again makes nothing.
    creatures(2);
    // Five creatures now against three objects made: two more are asked for.
    prewarm.Execute();
    EXPECT_EQ(pool.MadeCount("Splash"), 5u);
    // Four creatures are left, but the count of objects made stays at five, so nothing is asked
    // for or removed.
    game.GetGroup(GameMatcher::Npc()).GetEntities().front()->Destroy();
    prewarm.Execute();
    stage.Frames(instances.frames + 1);
    EXPECT_EQ(instances.made, 5);
    // Five were made and the three splashes still hold theirs.
    EXPECT_EQ(pool.PooledCount("Splash"), 2u);
}

// An object made on demand counts as made: the fill makes only what is missing.
TEST_F(CombatPool, FillingAheadCountsTheObjectsMadeOnDemand) {
    CombatEntity& blast = stage.Effect("Blast");
    factory.Execute();
    // One object is already on its way for the blast, so filling up to two asks for one more. When
    // both arrive, the blast takes one and the other stays in the pool.
    pool.FillAhead("Blast", 2);
    EXPECT_EQ(pool.MadeCount("Blast"), 2u);
    stage.Frames(instances.frames + 1);
    EXPECT_TRUE(blast.hasBehaviour());
    EXPECT_EQ(pool.PooledCount("Blast"), 1u);
    EXPECT_EQ(instances.made, 2);
}

} // namespace
} // namespace CombatSceneTests::CombatPoolTest
