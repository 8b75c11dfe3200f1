// The Combat damage listener that leaves a damage entity's aura on every creature it hits: the
// applicator is the damage's owner, whatever the attack's outcome, and every hit makes one more.

#include "AuraWorld.h"

#include "combat/projectiles/AddAuraOnDamageListener.h"
#include "ecs/Attack/AttackContext.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/ecs/EntityIndex.h"

#include <gtest/gtest.h>

namespace AurasTests {
namespace {

struct DamageWorld : AuraWorld {
    DamageWorld() {
        combat.InitializeEntityIndices();
        game.InitializeEntityIndices();
        attack.InitializeEntityIndices();
    }

    CombatEntity& Damage(int owner, const AuraId& kind, float duration, float parameter) {
        CombatEntity& damage = *combat.CreateEntity();
        damage.AddOwner(InstanceId(owner));
        damage.AddAura(kind);
        damage.AddAuraParameters(duration, parameter);
        return damage;
    }

    GameEntity& Creature(int id) {
        GameEntity& creature = *game.CreateEntity();
        creature.AddId(InstanceId(id));
        return creature;
    }

    AttackEntity& Attack(bool missed) {
        AttackEntity& hit = *attack.CreateEntity();
        hit.isMissed(missed);
        return hit;
    }

    CombatContext combat;
    GameContext game;
    AttackContext attack;
    Ecs::Combat::AddAuraOnDamageListener listener{{auras}};
};

TEST(AddAuraOnDamageListener, EachHitLeavesOneAuraOfTheDamageOnTheCreature) {
    DamageWorld world;
    CombatEntity& damage = world.Damage(1, Slowdown, 2.5f, 0.3f);
    GameEntity& wolf = world.Creature(2);
    GameEntity& bear = world.Creature(3);
    world.listener.OnDamage(damage, wolf, world.Attack(false), 0.5f);
    world.listener.OnDamage(damage, bear, world.Attack(true), 1.0f);  // an evaded hit
    world.listener.OnDamage(damage, wolf, world.Attack(false), 0.0f); // the next tick
    ASSERT_EQ(world.Count(), 3);
    EXPECT_EQ(GetEntitiesWithOwner(world.auras, InstanceId(2)).Count(), 2);
    EXPECT_EQ(GetEntitiesWithOwner(world.auras, InstanceId(3)).Count(), 1);
    for (AuraEntity* aura : world.auras.GetEntities()) {
        EXPECT_EQ(aura->applicator().Id, InstanceId(1));
        EXPECT_EQ(aura->aura().Id, Slowdown);
        EXPECT_EQ(aura->duration().Value, 2.5f);
        EXPECT_EQ(aura->float_().Value, 0.3f);
        EXPECT_EQ(aura->auraState().Value, EAuraState::Added);
    }
}

// A trap's bleeding hit: its owner has no character, so the creature hit keeps its speed, and the
// aura runs out on its timer.
TEST(AddAuraOnDamageListener, ATrapsBleedingHitSlowsNobodyAndRunsOut) {
    DamageWorld world;
    world.Character(2, 4.0f);
    CombatEntity& spikes = world.Damage(500, Bleeding, 1.0f, 0.5f);
    world.listener.OnDamage(spikes, world.Creature(2), world.Attack(false), 1.0f);
    world.Frame();
    ASSERT_EQ(world.Count(), 1);
    EXPECT_EQ(world.auras.GetEntities().front()->auraState().Value, EAuraState::Running);
    EXPECT_FLOAT_EQ(world.Speed(2), 4.0f);
    for (int frame = 0; frame < 3; ++frame) world.Frame();
    EXPECT_EQ(world.Count(), 0);
}

} // namespace
} // namespace AurasTests
