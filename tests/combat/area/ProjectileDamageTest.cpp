// A projectile's damage from request to Attack entities: the pipeline makes the damage entity after
// the damage side's turn, and the next frame deals it.

#include "AreaWorld.h"

#include "combat/projectiles/AddAuraOnDamageListener.h"
#include "combat/projectiles/ProjectileDamageFactory.h"
#include "combat/projectiles/ProjectileDatabase.h"
#include "combat/projectiles/ProjectileFactoryCombatSystem.h"
#include "ecs/Attack/AttackContext.h"
#include "ecs/Aura/AuraContext.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Game/GameEntity.h"

#include <gtest/gtest.h>

namespace AreaTests {
namespace ProjectileDamageTest {

namespace {

// Adds the projectile pipeline and its aura side to the area world. Members are built in
// declaration order, so the listener comes before the factory that takes it, and the factory
// before the pipeline. The tests fill the database after all this is built, and the pipeline still
// finds their projectiles.
class ProjectileDamage : public ::testing::Test, public AreaWorld {
protected:
    ProjectileDamage() { auras.InitializeEntityIndices(); }

    ProjectileDatabase database;
    AuraContext auras;
    AddAuraOnDamageListener auraListener{{auras}};
    ProjectileDamageFactory damageFactory{{umpire, combat, auraListener, items, attacks}};
    ProjectileFactoryCombatSystem pipeline{{database, damageFactory, {}}, combat};

    // The damage side, then the pipeline later in the frame, then the clean-up.
    std::vector<Hit> GameFrame(double now) {
        // Damage runs before the pipeline, so an entity the pipeline makes now waits for the next
        // call. The hits are read before the clean-up, which removes the Attack entities they come
        // from.
        Frame(now);
        pipeline.Execute();
        std::vector<Hit> hits = Hits();
        Cleanup();
        return hits;
    }

    // Makes a request hostile to Mutants alone. The pipeline consumes it in the next GameFrame, so
    // a target has to be added before that, and the returned reference must not be used
    // afterwards.
    CombatEntity& Request(const char* kind, Vector3 position) {
        CombatEntity& request = *combat.CreateEntity();
        request.AddProjectile(ProjectileId(kind));
        request.AddOwner(InstanceId(Attacker));
        request.AddPosition(position);
        request.AddNormal({0, 0, 1});
        request.AddHostileTeams(std::vector<ETeam>{ETeam::Mutants});
        request.AddEffectType(ECombatEffectType::Projectile);
        return request;
    }
};

TEST_F(ProjectileDamage, AGrenadesCircleHitsTheCreaturesInItTheFrameAfterItsRequest) {
    database = *ReadProjectiles(R"([{"Id": "Grenade", "OnCreateDamage": [
        {"AreaType": "Circle", "AreaParameters": [3, 0, 0], "BasedOnCharacter": false, "Power": 20},
        {"AreaType": "Circle", "AreaParameters": [3, 0, 0], "BasedOnCharacter": false, "Power": 2,
         "IsOverTime": true, "Duration": 1.5, "Period": 1}]}])");
    Sheet(Attacker, 0.25f);
    Owner({0, 0, -5});
    Creature(10, {0, 0, 0});
    Creature(11, {1.5f, 0, 0});
    Creature(12, {5, 0, 0});
    // Stands within the circle, yet takes nothing: Survivors are not among the request's hostile
    // teams.
    Creature(13, {0, 0, 1}, ETeam::Survivors);
    Request("Grenade", {0, 1, 0});

    EXPECT_TRUE(GameFrame(0).empty()) << "made after the damage side's turn";
    // The request is gone and its two OnCreateDamage entries have become one entity each.
    ASSERT_EQ(combat.count(), 2);
    // The blast with its owner's lifesteal, and the first tick of the burning ground.
    EXPECT_EQ(GameFrame(0.02),
              (std::vector<Hit>{{1, 10, 20, 0.25f}, {1, 11, 10, 0.25f}, {1, 10, 2, 0}, {1, 11, 1, 0}}));
    EXPECT_EQ(combat.count(), 1) << "the blast is gone";
    EXPECT_TRUE(GameFrame(0.5).empty());
    // The tick at 0.02 is followed by none at 0.5, as the period is 1. At 1.1 the next is due, and
    // by 1.6 the duration of 1.5 is over.
    EXPECT_EQ(GameFrame(1.1), (std::vector<Hit>{{1, 10, 2, 0}, {1, 11, 1, 0}}));
    EXPECT_TRUE(GameFrame(1.6).empty());
    EXPECT_EQ(combat.count(), 0);
    EXPECT_EQ(attack.count(), 0) << "no hit outlives its clean-up";
}

TEST_F(ProjectileDamage, AStrikeReachesItsTargetOnlyWithinTheWeaponsReach) {
    database = *ReadProjectiles(R"([{"Id": "Punch", "OnCreateDamage": [
        {"AreaType": "Target", "BasedOnCharacter": false, "Power": 7}]}])");
    Owner({0, 0, 0}, 1.5f);
    GameEntity& target = Creature(10, {0, 0, 1});
    CombatEntity& near = Request("Punch", {0, 0, 0});
    near.AddTarget(InstanceId(10));
    // Turns the request into a damage entity; the frame after it deals the 7, as the target at
    // distance 1 is within 1.5.
    GameFrame(0);
    EXPECT_EQ(GameFrame(0.02), (std::vector<Hit>{{1, 10, 7, 0}}));
    target.ReplacePosition(Vector3{0, 0, 2});
    CombatEntity& far = Request("Punch", {0, 0, 0});
    far.AddTarget(InstanceId(10));
    GameFrame(0.04);
    EXPECT_TRUE(GameFrame(0.06).empty());
    // The second strike found its target at distance 2, beyond 1.5, and its entity is still
    // removed.
    EXPECT_EQ(combat.count(), 0);
}

} // namespace

} // namespace ProjectileDamageTest
} // namespace AreaTests
