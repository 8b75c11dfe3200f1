/*
 * Checks what a hit is worth when it is dealt: its power, its critical, sneak, execution and miss
 * flags, and the lifesteal and critical multiplier it carries. Strikes by a creature, precomputed
 * hits by id, trap hits and true damage go through the fight's one attack helper, and each leaves
 * an attack entity whose components the tests read. Sheets, weapons and positions must be in place
 * before the strike. Where a critical can fall, the test scripts the random roll first.
 */
#include "CombatWorld.h"

#include "combat/attack/AttackHelper.h"
#include "combat/attack/DamageCalculators.h"
#include "ecs/Attack/AttackContext.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/tween/AnimationCurve.h"
#include "support/core/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>

namespace CombatTests {
namespace {

// Both double as the ids of the body and of the sheet; a strike finds its dealer's sheet by that
// shared number.
constexpr int Dealer = 1;
constexpr int Victim = 2;

// A dealer at the origin with a melee weapon; its victim 2 ahead of it, facing away.
struct Strike : ::testing::Test {
    // Declared before the two references, whose initializers already create entities in it.
    CombatWorld world;
    GameEntity& dealer = world.Creature(Dealer, {0, 0, 0});
    GameEntity& victim = world.Creature(Victim, {0, 0, 2});

    // The dealer needs its sheet for any strike to be dealt. Neither sheet is marked executable,
    // so no strike in this fixture can be an execution.
    void SetUp() override {
        world.Sheet(Dealer);
        world.Sheet(Victim);
    }
};

// One strike: the first three values after the name are what goes in, the rest is what the attack
// entity must show.
struct StrikeCase {
    const char* name;
    float multiplier;
    bool stealth;
    float roll;
    bool missed;
    bool sneak;
    bool critical;
    // Attack 10 × multiplier × (1 + 0.5 melee).
    float power;
};

// The first two rows stand on either side of the miss limit, the next two on either side of the
// critical chance of 0.5. The comparison is strict: 0.49 is critical, 0.5 is not.
TEST_F(Strike, ValuesTheHitFromTheDealersSheet) {
    const StrikeCase cases[] = {
        {"just too weak", 0.0099f, false, 0.9f, true, false, false, 1.5f * 10 * 0.0099f},
        {"just strong enough", 0.01f, false, 0.9f, false, false, false, 1.5f * 10 * 0.01f},
        {"a roll below the chance", 1, false, 0.49f, false, false, true, 15},
        {"a roll at the chance", 1, false, 0.5f, false, false, false, 15},
        // Behind a target that can't be executed: a sneak, and no stealth multiplier.
        {"a sneak that is no execution", 1, true, 0.9f, false, true, false, 15},
    };
    world.Wield(dealer, EWeaponType::Melee);
    for (const StrikeCase& c : cases) {
        SCOPED_TRACE(c.name);
        dealer.isStealth(c.stealth);
        // The victim faces +z. At z = 2 the dealer at the origin is behind it; at z = -2 the
        // dealer is in front of it, so the rows without stealth differ in both conditions of a
        // sneak.
        victim.ReplacePosition(Vector3{0, 0, c.stealth ? 2.0f : -2.0f});
        world.random.PushFloat(c.roll);
        AttackEntity& hit = world.attacks.DealDamage(dealer, InstanceId(Victim), c.multiplier);
        EXPECT_EQ(hit.applicator().Id, InstanceId(Dealer));
        EXPECT_EQ(hit.target().Id, InstanceId(Victim));
        // Lifesteal and the critical multiplier are on the hit in each row, even when it missed or
        // is not critical.
        EXPECT_FLOAT_EQ(hit.lifesteal().Amount, 0.25f);
        EXPECT_FLOAT_EQ(hit.criticalMultiplier().Amount, 3);
        EXPECT_EQ(hit.isMissed(), c.missed);
        EXPECT_EQ(hit.isSneak(), c.sneak);
        EXPECT_FALSE(hit.isExecution());
        EXPECT_EQ(hit.isCritical(), c.critical);
        // The critical multiplier is not part of the power: the critical row still reads 15, not
        // 45, and the ×3 travels in its own component.
        EXPECT_FLOAT_EQ(hit.power().Amount, c.power);
        EXPECT_EQ(hit.damageType().Value, Ecs::Umpire::EDamageType::Regular);
    }
    // One roll per strike, the missed one included. A strike that drew none or two would shift the
    // scripted numbers of those after it.
    EXPECT_EQ(world.random.FloatCalls(), 5);
}

// From behind in stealth, with a weapon that can execute, at an executable victim.
struct ExecutionScene {
    // The initializers run in the order the members are declared: the world, then both bodies, the
    // weapon and the victim's sheet. With `casting`, the victim's head brain stands in the ability
    // state instead of the idle one.
    explicit ExecutionScene(bool casting = false)
        : dealer(world.Creature(Dealer, {0, 0, 0})),
          victim(world.Creature(Victim, {0, 0, 2}, casting ? &world.useAbility : &world.idle)),
          knife(world.Wield(dealer, EWeaponType::Melee, true)), victimSheet(world.Sheet(Victim)) {
        world.Sheet(Dealer);
        victimSheet.isExecutable(true);
        dealer.isStealth(true);
    }

    bool IsExecution() { return world.attacks.IsExecution(dealer, InstanceId(Victim)); }

    // Must stay the first member, since the references below it are bound to entities made in this
    // world.
    CombatWorld world;
    GameEntity& dealer;
    GameEntity& victim;
    ItemsEntity& knife;
    UmpireEntity& victimSheet;
};

TEST(Execution, IsNeverCriticalAndTakesTheStealthMultiplier) {
    ExecutionScene scene;
    // A roll of 0 is below the 0.5 chance and would make an ordinary strike critical, so only the
    // execution can keep this one from it.
    scene.world.random.PushFloat(0);
    AttackEntity& hit = scene.world.attacks.DealDamage(scene.dealer, InstanceId(Victim), 1);
    EXPECT_TRUE(hit.isExecution());
    EXPECT_TRUE(hit.isSneak());
    EXPECT_FALSE(hit.isCritical());
    // 1.5 × 10 × stealth 4.
    EXPECT_FLOAT_EQ(hit.power().Amount, 60);
    // The roll is drawn even though an execution makes no use of it.
    EXPECT_EQ(scene.world.random.FloatCalls(), 1);
}

TEST(Execution, NeedsEveryCondition) {
    // The untouched scene has to be an execution; otherwise the rows below would pass without
    // proving anything.
    EXPECT_TRUE(ExecutionScene().IsExecution());
    struct Case {
        const char* name;
        // Takes away exactly one condition from a scene that meets them all.
        void (*undo)(ExecutionScene&);
    };
    const Case cases[] = {
        {"a victim that can't be executed", [](ExecutionScene& s) { s.victimSheet.isExecutable(false); }},
        {"a weapon that can't execute", [](ExecutionScene& s) { s.knife.isCanExecute(false); }},
        {"a weapon whose item is gone", [](ExecutionScene& s) { s.knife.Destroy(); }},
        {"nothing in hand", [](ExecutionScene& s) { s.dealer.RemoveWeaponActive(); }},
        {"out of stealth", [](ExecutionScene& s) { s.dealer.isStealth(false); }},
        {"in front of the victim",
         [](ExecutionScene& s) {
             // Past the victim, which stands at z = 2 facing +z, so the dealer is now in its view.
             s.dealer.ReplacePosition(Vector3{0, 0, 4});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each row, so that a destroyed item or a removed weapon does not carry
        // over into the next.
        ExecutionScene scene;
        c.undo(scene);
        EXPECT_FALSE(scene.IsExecution());
    }
    // Using an ability: from behind in stealth it is a sneak, not an execution.
    ExecutionScene casting(true);
    casting.world.random.PushFloat(0.9f);
    AttackEntity& hit = casting.world.attacks.DealDamage(casting.dealer, InstanceId(Victim), 1);
    EXPECT_FALSE(hit.isExecution());
    EXPECT_TRUE(hit.isSneak());
    // 1.5 × 10 without the stealth ×4: a sneak alone does not earn that multiplier.
    EXPECT_FLOAT_EQ(hit.power().Amount, 15);
}

// Only a ranged weapon takes the ranged bonus; fists and even the type None count as melee.
TEST_F(Strike, WeaponsTakeTheirTypesMultiplier) {
    struct Case {
        EWeaponType type;
        float power;
    };
    // Attack 10 × (1 + 2 ranged, else + 0.5 melee).
    const Case cases[] = {
        {EWeaponType::Ranged, 30}, {EWeaponType::Melee, 15}, {EWeaponType::Fists, 15}, {EWeaponType::None, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Wield adds the active weapon component anew, so the one from the previous row has to go
        // first. The first row has none to remove.
        if (dealer.hasWeaponActive()) dealer.RemoveWeaponActive();
        world.Wield(dealer, c.type);
        world.random.PushFloat(0.9f);
        EXPECT_FLOAT_EQ(world.attacks.DealDamage(dealer, InstanceId(Victim), 1).power().Amount, c.power);
    }
}

// The dealer's active weapon names item 77, for which no item entity exists. The strike still goes
// through instead of being refused.
TEST_F(Strike, WithoutAWeaponEntityHitsWithNoPowerAndStillDealsOne) {
    // In hand, but the item entity is gone.
    dealer.AddWeaponActive(77, Zelk::Storekeeper::ItemId("Weapon.Gone"), EWeaponType::Melee);
    world.random.PushFloat(0.9f);
    AttackEntity& hit = world.attacks.DealDamage(dealer, InstanceId(Victim), 1);
    EXPECT_FLOAT_EQ(hit.power().Amount, 0);
    // The floor of one point is applied by the calculator, not by the helper: the attack entity
    // keeps its power of 0.
    EXPECT_FLOAT_EQ(world.calculators.Evaluate(hit), 1);
}

// A body alone is not enough to strike. The exception has to carry the dealer's id, so that the
// log tells which entity lacks its sheet.
TEST_F(Strike, ADealerWithoutASheetIsRefusedNamingIt) {
    GameEntity& stranger = world.Creature(9);
    try {
        world.attacks.DealDamage(stranger, InstanceId(Victim), 1);
        FAIL() << "a strike without a sheet was dealt";
    } catch (const Platform::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("#9"), std::string::npos) << e.what();
    }
    // A refused strike leaves no half-filled attack entity behind for later systems to pick up.
    EXPECT_EQ(world.attack.count(), 0);
}

// The answer comes from the kind of the state object that the creature's head brain currently
// points to.
TEST(UsingAbility, IsTheHeadBrainInItsAbilityState) {
    CombatWorld world;
    GameEntity& casting = world.Creature(5, {}, &world.useAbility);
    GameEntity& idle = world.Creature(6, {}, &world.idle);
    EXPECT_TRUE(world.attacks.IsUsingAbility(casting));
    EXPECT_FALSE(world.attacks.IsUsingAbility(idle));
}

// This overload takes finished numbers and two ids; neither id has a body or a sheet in this
// world.
TEST(PrecomputedHit, CriticalChanceZeroNeverAndAboveOneAlways) {
    struct Case {
        float chance;
        float roll;
        bool critical;
    };
    // The roll must be strictly below the chance. So 0 against 0 is not critical, and the certain
    // case uses 1.01 to beat even a roll of exactly 1.
    const Case cases[] = {{0, 0, false}, {1.01f, 1, true}, {0.3f, 0.29f, true}, {0.3f, 0.3f, false}};
    CombatWorld world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chance);
        world.random.PushFloat(c.roll);
        AttackEntity& hit = world.attacks.DealDamage(InstanceId(1), InstanceId(2), 7, c.chance, 2, 0.1f);
        EXPECT_EQ(hit.isCritical(), c.critical);
        EXPECT_FLOAT_EQ(hit.power().Amount, 7);
        EXPECT_FLOAT_EQ(hit.criticalMultiplier().Amount, 2);
        EXPECT_FLOAT_EQ(hit.lifesteal().Amount, 0.1f);
        EXPECT_EQ(hit.damageType().Value, Ecs::Umpire::EDamageType::Regular);
    }
}

// Each call logs one error and still deals its hit, so the count after the second call is 2.
TEST(TrapHit, LogsOnceACallAndValuesFromTheStructuresSheet) {
    CombatWorld world;
    // The fight has no structure context of its own; the trap only shares its id with a sheet in
    // the fight.
    StructureContext structures;
    StructureEntity& trap = *structures.CreateEntity();
    trap.AddId(InstanceId(30));
    Ecs::Umpire::Character sheet = Sheet();
    sheet.AttackMultiplier = 2;
    world.Sheet(30, sheet);
    Platform::LogCapture log;
    for (int call = 1; call <= 2; ++call) {
        world.random.PushFloat(0.1f);
        AttackEntity& hit = world.attacks.DealDamage(trap, InstanceId(2));
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), static_cast<std::size_t>(call));
        EXPECT_EQ(hit.applicator().Id, InstanceId(30));
        EXPECT_TRUE(hit.isCritical());
        // Attack 10 × the sheet's multiplier 2. Neither the melee nor the ranged bonus is added,
        // as a trap wields nothing.
        EXPECT_FLOAT_EQ(hit.power().Amount, 20);
        // The sheet has a lifesteal of 0.25, but a trap's hit does not carry the component at all.
        EXPECT_FALSE(hit.hasLifesteal());
        EXPECT_FALSE(hit.isSneak());
        EXPECT_FALSE(hit.isExecution());
    }
    EXPECT_NE(log.Lines().back().text.find("AttackHelper"), std::string::npos) << log.Lines().back().text;
}

TEST(TrapHit, ATrapWithoutASheetIsRefusedNamingIt) {
    CombatWorld world;
    StructureContext structures;
    StructureEntity& trap = *structures.CreateEntity();
    trap.AddId(InstanceId(31));
    Platform::LogCapture log;
    try {
        world.attacks.DealDamage(trap, InstanceId(2));
        FAIL() << "a trap without a sheet dealt a hit";
    } catch (const Platform::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("#31"), std::string::npos) << e.what();
    }
    EXPECT_EQ(world.attack.count(), 0);
}

// The target is also the applicator, so no dealer's sheet is needed, and 2.5 comes out of the
// calculator unchanged.
TEST(TrueHit, IsTheTargetsOwnWithThePowerAsGiven) {
    CombatWorld world;
    AttackEntity& hit = world.attacks.DealTrueDamage(InstanceId(4), 2.5f);
    EXPECT_EQ(hit.applicator().Id, InstanceId(4));
    EXPECT_EQ(hit.target().Id, InstanceId(4));
    EXPECT_EQ(hit.damageType().Value, Ecs::Umpire::EDamageType::True);
    EXPECT_FALSE(hit.hasCriticalMultiplier());
    EXPECT_FLOAT_EQ(world.calculators.Evaluate(hit), 2.5f);
}

// Level 2 of 4 is read at 0.5 on a line from 1 to 3, which gives 2; a whole-number division would
// read the start of the line and give 1.
TEST(DamageCurve, IsReadAtTheLevelOverTheMaximum) {
    CombatWorld world;
    UmpireEntity& umpire = world.Sheet(1, Sheet(), 4);
    const auto curve = Platform::Tween::AnimationCurve::Linear(0, 1, 1, 3);
    // Level 2 of 4 as floats: the middle, not 0 as whole numbers would give.
    EXPECT_FLOAT_EQ(AttackHelper::GetDamageMultiplierFromCurve(umpire, curve), 2);
}

} // namespace
} // namespace CombatTests
