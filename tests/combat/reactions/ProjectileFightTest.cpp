// One fight through every stage a thrown projectile passes: the request becomes a damage entity,
// its circle deals a hit to each creature in it, the reaction chain turns the hits into health
// loss and records, the damage's aura slows whoever it hit for its duration, and the clean-up
// leaves no Attack or Combat entity behind.

#include "ReactionWorld.h"

#include "character/entities/buffs/BuffSystems.h"
#include "combat/area/AoeDamageDealer.h"
#include "combat/area/AreaDamageFilters.h"
#include "combat/area/AreaFilters.h"
#include "combat/area/DamageSystems.h"
#include "combat/auras/AuraImplementationDatabase.h"
#include "combat/auras/AuraSystems.h"
#include "combat/auras/MovementSpeedAuraImplementations.h"
#include "combat/projectiles/AddAuraOnDamageListener.h"
#include "combat/projectiles/ProjectileDamageFactory.h"
#include "combat/projectiles/ProjectileDatabase.h"
#include "combat/projectiles/ProjectileFactoryCombatSystem.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Aura/AuraEntity.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Combat/CombatMatcher.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "support/core/ManualTime.h"

#include <gtest/gtest.h>

#include <vector>

namespace ProjectileFightTest {
namespace {

using namespace ReactionTests;

constexpr int Thrower = 1;

class ProjectileFight : public testing::Test, protected ReactionWorld {
protected:
    ProjectileFight() {
        // A frost bomb: a blast of 20 in a circle of 3 that slows whoever it hits by a quarter for
        // two seconds.
        database = *ReadProjectiles(R"([{"Id": "FrostBomb", "OnCreateDamage": [
            {"AreaType": "Circle", "AreaParameters": [3, 0, 0], "BasedOnCharacter": false, "Power": 20,
             "HasAura": true, "Aura": "Aura.Slowdown", "AuraDuration": 2, "AuraParameter": 0.25}]}])");
        Player(Thrower);
        Place(Thrower, {0, 0, -6});
    }

    AuraContext& auras = contexts.aura();
    CombatContext& combat = contexts.combat();
    CoreTests::ManualTime time;

    // The damage side: the area filters in their bound order, the dealer and its systems.
    AliveAndNotSomeAreaComponentsFilter components;
    ClampAreaPowerCalculator power;
    TargetAreaDamageFilter targetFilter{game};
    CircleAreaDamageFilter circleFilter{{game, components, power}};
    ConeAreaDamageFilter coneFilter{circleFilter};
    BoxAreaDamageFilter boxFilter{{game, components, power}};
    AoeDamageDealer dealer{{{&targetFilter, &coneFilter, &circleFilter, &boxFilter}, helper}};
    AddLifestealCombatSystem lifesteal{{umpire}, combat};
    ReceiveDamageEventCombatSystem receive{{dealer}, combat};
    DamageOverTimeSystem overTime{{combat, dealer, time}};

    // The projectile pipeline with the aura listener its damage carries.
    ProjectileDatabase database;
    AddAuraOnDamageListener auraListener{{auras}};
    ProjectileDamageFactory damageFactory{{umpire, combat, auraListener, items, helper}};
    ProjectileFactoryCombatSystem pipeline{{database, damageFactory, {}}, combat};

    // The aura installer and the character rules that fold its buffs into the sheet.
    Ecs::Auras::BleedingAuraImplementation bleeding{umpire};
    Ecs::Auras::RootAuraImplementation root{umpire};
    Ecs::Auras::SlowdownAuraImplementation slowdown{umpire};
    Ecs::Auras::AuraImplementationDatabase implementations{{&bleeding, &root, &slowdown}};
    Ecs::Auras::AuraUpdateSystem auraUpdate{{auras}};
    Ecs::Auras::AuraAddedSystem auraAdded{{implementations}, auras};
    Ecs::Auras::AuraIncrementLifetimeSystem auraLifetime{{auras, time}};
    Ecs::Auras::AuraDestroyedSystem auraDestroyed{{auras}};
    Ecs::Umpire::BuffModificationSystem buffQueue{{umpire}};
    Ecs::Umpire::BuffsApplySystem buffsApply{umpire};

    std::vector<CombatEntity*> ended;

    void Place(int id, Platform::Vector3 position) {
        Body(id).ReplacePosition(position);
        Body(id).isDamageable(true);
    }
    void Walker(int id, Platform::Vector3 position) {
        Character sheet = PlainSheet();
        sheet.MovementSpeed = 4.0f;
        Creature(id, sheet);
        Place(id, position);
    }

    void Throw(Platform::Vector3 at) {
        CombatEntity& request = *combat.CreateEntity();
        request.AddProjectile(ProjectileId("FrostBomb"));
        request.AddOwner(InstanceId(Thrower));
        request.AddPosition(at);
        request.AddNormal({0, 0, 1});
        request.AddHostileTeams(std::vector<Ecs::Umpire::ETeam>{ETeam::Mutants});
        request.AddEffectType(ECombatEffectType::Projectile);
    }

    // One scene frame of half a second: the damage side, the pipeline, the reaction chain, the
    // auras and the buffs, then every clean-up.
    void GameFrame() {
        time.SetUnscaledDelta(0.5f);
        now += 0.5;
        time.SetRealtimeSinceStartup(now);
        lifesteal.Execute();
        receive.Execute();
        overTime.Execute();
        pipeline.Execute();
        Frame(); // the chain, which ends with the Attack clean-up
        auraUpdate.Execute();
        auraAdded.Execute();
        auraLifetime.Execute();
        buffQueue.Execute();
        buffQueue.Cleanup();
        buffsApply.Execute();
        auraDestroyed.Cleanup();
        combat.GetGroup(CombatMatcher::Destroyed()).GetEntities(ended);
        for (CombatEntity* entity : ended) entity->Destroy();
    }

    float Speed(int id) { return Effective(id).MovementSpeed; }

    double now = 0;
};

TEST_F(ProjectileFight, AFrostBombHurtsAndSlowsTheTwoCreaturesInItsCircleForTwoSeconds) {
    Walker(10, {0, 0, 0});
    Walker(11, {1.5f, 0, 0});
    Walker(12, {5, 0, 0}); // outside the circle
    Throw({0, 1, 0});

    GameFrame(); // the request becomes its damage entity after the damage side's turn
    EXPECT_FLOAT_EQ(Health(10), 100.0f);
    ASSERT_EQ(combat.count(), 1);

    GameFrame(); // the blast
    // Full power at the centre, half at half the radius, on the default curve.
    EXPECT_FLOAT_EQ(Health(10), 80.0f);
    EXPECT_FLOAT_EQ(Health(11), 90.0f);
    EXPECT_FLOAT_EQ(Health(12), 100.0f);
    ASSERT_EQ(Records(10).size(), 1u);
    EXPECT_FLOAT_EQ(Records(10)[0].Damage, 20.0f);
    ASSERT_EQ(Records(11).size(), 1u);
    EXPECT_FLOAT_EQ(Records(11)[0].Damage, 10.0f);
    EXPECT_TRUE(Records(12).empty());
    EXPECT_EQ(Attacks(), 0) << "every hit is consumed within its frame";
    EXPECT_EQ(combat.count(), 0) << "the blast is gone";
    for (int id : {10, 11}) EXPECT_FLOAT_EQ(Speed(id), 3.0f) << id;
    EXPECT_FLOAT_EQ(Speed(12), 4.0f);
    EXPECT_EQ(static_cast<int>(auras.GetEntities().size()), 2);
    for (AuraEntity* aura : auras.GetEntities()) EXPECT_EQ(aura->applicator().Id, InstanceId(Thrower));

    for (int frame = 0; frame < 4; ++frame) GameFrame(); // two seconds of slowdown
    for (int id : {10, 11}) EXPECT_FLOAT_EQ(Speed(id), 3.0f) << id;

    GameFrame(); // past its duration
    for (int id : {10, 11, 12}) EXPECT_FLOAT_EQ(Speed(id), 4.0f) << id;
    EXPECT_TRUE(auras.GetEntities().empty());
    EXPECT_FLOAT_EQ(Health(10), 80.0f) << "the aura deals no damage of its own";
    EXPECT_EQ(Attacks(), 0);
    EXPECT_EQ(combat.count(), 0);
}

} // namespace

} // namespace ProjectileFightTest
