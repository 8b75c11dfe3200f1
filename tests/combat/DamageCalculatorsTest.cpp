/*
 * Checks how a hit entity gets its damage number: Evaluate passes it to a calculator that accepts
 * it, and the result is compared with a worked value. A hit typed Regular is cut by the defense on
 * its target's sheet, while an untyped one keeps its power as it is. A hit that cannot be valued
 * ends in a Platform::Exception. Each test builds its own CombatWorld, so sheets and entities
 * never carry over.
 */
#include "CombatWorld.h"

#include "combat/attack/DamageCalculators.h"
#include "ecs/Attack/AttackContext.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <string>

namespace CombatTests {
namespace {

struct DamageCase {
    const char* name;
    float defense;
    float power;
    bool critical;
    float multiplier;
    float damage;
};

TEST(RegularDamage, IsReducedByTheDefenseReadWhenValued) {
    // Each point of defense takes a thousandth off: 250 leaves 0.75, so power 10 doubled by a
    // critical gives 15, and without the critical 7.5 is cut to 7.
    const DamageCase cases[] = {
        {"a thousand defense leaves one", 1000, 500, false, 1, 1},
        {"more than a thousand too", 5000, 500, false, 1, 1},
        {"a critical quarter-absorbed", 250, 10, true, 2, 15},
        {"the multiplier only when critical", 250, 10, false, 2, 7},
        {"never below one", 0, 0.4f, false, 1, 1},
        {"negative defense counts as none", -300, 10, false, 1, 10},
        {"rounded down", 0, 9.9f, false, 1, 9},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        CombatWorld world;
        Ecs::Umpire::Character sheet;
        // One point off on purpose: a value taken from this early sheet would give 20 x 0.749 =
        // 14.98, hence 14 instead of 15, in the critical row.
        sheet.Defense = c.defense + 1;
        UmpireEntity& target = world.Sheet(2, sheet);
        AttackEntity& hit = *world.attack.CreateEntity();
        hit.AddTarget(InstanceId(2));
        hit.AddPower(c.power);
        hit.AddCriticalMultiplier(c.multiplier);
        hit.isCritical(c.critical);
        hit.AddDamageType(Ecs::Umpire::EDamageType::Regular);
        // The sheet as it is when the hit is valued, not when it was made.
        target.character().Reference->Defense = c.defense;
        EXPECT_TRUE(world.regular.Accepts(hit));
        EXPECT_FALSE(world.trueDamage.Accepts(hit));
        EXPECT_FLOAT_EQ(world.calculators.Evaluate(hit), c.damage);
    }
}

TEST(TrueDamage, TakesHitsWithoutADamageTypeUnrounded) {
    CombatWorld world;
    AttackEntity& untyped = *world.attack.CreateEntity();
    untyped.AddTarget(InstanceId(2));
    untyped.AddPower(3.75f);
    EXPECT_FALSE(world.regular.Accepts(untyped));
    EXPECT_FLOAT_EQ(world.calculators.Evaluate(untyped), 3.75f);
}

TEST(DamageCalculatorsProvider, WithoutACalculatorThatAcceptsThrowsNamingTheHit) {
    CombatWorld world;
    // An empty calculator list, so no Accepts can claim the hit.
    DamageCalculatorsProvider none{{}};
    AttackEntity& hit = *world.attack.CreateEntity();
    hit.AddPower(1);
    try {
        (void)none.Evaluate(hit);
        FAIL() << "a hit was valued without a calculator";
    } catch (const Platform::Exception& e) {
        // The text embeds the hit's own ToString, so it is built from the same entity.
        EXPECT_EQ(std::string(e.what()), "Can't find calculator for attack '" + hit.ToString() + "'!");
    }
}

TEST(RegularDamage, ATargetWithoutASheetIsRefused) {
    CombatWorld world;
    AttackEntity& hit = *world.attack.CreateEntity();
    hit.AddTarget(InstanceId(5));
    hit.AddPower(3);
    hit.AddDamageType(Ecs::Umpire::EDamageType::Regular);
    EXPECT_THROW((void)world.calculators.Evaluate(hit), Platform::Exception);
}

} // namespace
} // namespace CombatTests
