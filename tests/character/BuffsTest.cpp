// Buffs: the queue that moves them in and out of a creature's list, the sheet rebuilt from them,
// the buff factory and the cloth parameter buff family.

#include "character/Character.h"
#include "character/Effect.h"
#include "character/entities/UmpireContextExtension.h"
#include "character/entities/buffs/AnemiaDebuff.h"
#include "character/entities/buffs/BuffFactory.h"
#include "character/entities/buffs/ClothBuffs.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/core/Exception.h"

#include "support/character/CharacterFrame.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace BuffsTest {
namespace {

namespace Extension = Ecs::Umpire::UmpireContextExtension;
using Ecs::Umpire::BuffedCharacter;
using Ecs::Umpire::Character;
using Ecs::Umpire::HealthMaximumBuff;
using Ecs::Umpire::IBuff;
using Storekeeper::EConsumableParameter;
using Support::Character::CharacterFrame;
using Support::Character::Sheet;

// Sheet sums are 32-bit floats: close, not exact.
constexpr float Tolerance = 1e-4f;

// One creature with a maximum health of 100, already taken through a frame so that a test starts
// from a settled sheet. Tests then run whole frames, or the execute and cleanup steps separately
// when the moment of queueing matters.
class BuffQueue : public testing::Test {
protected:
    BuffQueue() : entity(frame.Create(Sheet(100), 1)) { frame.Frame(); }

    // Reads the effective sheet, which changes only when buffs are applied. It can therefore lag
    // behind Active(), which counts the list itself.
    float Maximum() const { return entity.character().Reference->HealthMaximum; }
    std::size_t Active() const { return entity.buffs().List->size(); }

    CharacterFrame frame;
    UmpireEntity& entity;
    // A flat amount of 0 and a fraction of 0.2, so on the base of 100 each application is worth
    // 20.
    std::shared_ptr<IBuff> plus20 = std::make_shared<HealthMaximumBuff>(0, 0.2f);
};

// Execute handles the add and cleanup handles the removal, so a buff queued and withdrawn together
// still counts for that frame. The list goes from 1 to 0 in cleanup, but the sheet stays at 120
// until the next frame rebuilds it to 100.
TEST_F(BuffQueue, AnAddAndARemoveBeforeExecuteLastTheFrame) {
    Extension::AddBuff(entity, InstanceId(9), plus20);
    Extension::RemoveBuff(entity, plus20);
    frame.ExecuteStep();
    EXPECT_EQ(Active(), 1u);
    EXPECT_NEAR(Maximum(), 120, Tolerance);
    frame.CleanupStep();
    EXPECT_EQ(Active(), 0u);
    EXPECT_TRUE(entity.buffModifications().List->empty());
    EXPECT_NEAR(Maximum(), 120, Tolerance); // until the next apply
    frame.Frame();
    EXPECT_NEAR(Maximum(), 100, Tolerance);
}

// Execute has already run when the add is queued, so cleanup meets the removal while the add is
// still pending. Both entries must go: if only the removal were dropped, the add would take effect
// in the next frame with nothing left to undo it.
TEST_F(BuffQueue, ARemoveBeforeTheAddWasHandledDropsBoth) {
    frame.ExecuteStep();
    Extension::AddBuff(entity, InstanceId(9), plus20);
    Extension::RemoveBuff(entity, plus20);
    frame.CleanupStep();
    EXPECT_TRUE(entity.buffModifications().List->empty());
    // Further frames would bring out an add that had survived the cleanup, which the empty queue
    // alone shows only for this moment.
    frame.Frames(2);
    EXPECT_EQ(Active(), 0u);
    EXPECT_NEAR(Maximum(), 100, Tolerance);
}

// Cleanup must leave a pending add alone when no removal matches it. The buff is then picked up by
// the next execute, one frame late but not lost.
TEST_F(BuffQueue, AnAddQueuedAfterExecuteWaitsForTheNextFrame) {
    frame.ExecuteStep();
    Extension::AddBuff(entity, InstanceId(9), plus20);
    frame.CleanupStep();
    EXPECT_EQ(Active(), 0u);
    frame.Frame();
    EXPECT_EQ(Active(), 1u);
    EXPECT_NEAR(Maximum(), 120, Tolerance);
}

// Fractions are summed before they meet the base: 100 * (1 + 0.2 + 0.2) is 140, where compounding
// would give 144.
TEST_F(BuffQueue, TwoBuffsAddUpAndOneRemovalTakesOneOut) {
    // The numbers equal those of plus20 but the object is another one, which lets the last check
    // tell removal by identity from removal by value.
    auto other = std::make_shared<HealthMaximumBuff>(0, 0.2f);
    Extension::AddBuff(entity, InstanceId(9), plus20);
    Extension::AddBuff(entity, InstanceId(9), other);
    frame.Frame();
    EXPECT_NEAR(Maximum(), 140, Tolerance);
    Extension::RemoveBuff(entity, other);
    // Two frames are needed: the removal leaves the list in the first one's cleanup, after the
    // sheet was built, and the second rebuilds the sheet without it.
    frame.Frames(2);
    EXPECT_NEAR(Maximum(), 120, Tolerance);
    ASSERT_EQ(Active(), 1u);
    EXPECT_EQ(entity.buffs().List->front(), plus20); // removal is by the object, not by its kind
}

// The list is no set: the same pointer may stand in it twice and is applied for each entry, giving
// 140. One removal takes out a single entry and leaves the other, giving 120, so adds and removals
// have to be paired.
TEST_F(BuffQueue, OneObjectTwiceCountsTwiceAndLeavesOneAtATime) {
    Extension::AddBuff(entity, InstanceId(9), plus20);
    Extension::AddBuff(entity, InstanceId(9), plus20);
    frame.Frame();
    EXPECT_NEAR(Maximum(), 140, Tolerance);
    Extension::RemoveBuff(entity, plus20);
    frame.Frames(2);
    EXPECT_NEAR(Maximum(), 120, Tolerance);
}

// A removal with no match must still leave the queue. If it stayed there, it could later take out
// the same buff when that is added for good.
TEST_F(BuffQueue, ARemovalOfAnUnknownBuffIsDropped) {
    Extension::RemoveBuff(entity, plus20);
    frame.Frame();
    EXPECT_TRUE(entity.buffModifications().List->empty());
    EXPECT_EQ(Active(), 0u);
}

TEST_F(BuffQueue, AnemiaTakesTenOffTheMaximum) {
    auto anemia = std::make_shared<Ecs::Umpire::AnemiaDebuff>();
    EXPECT_EQ(anemia->Name(), "Anemia");
    EXPECT_FALSE(anemia->IsUnique());
    Extension::AddBuff(entity, InstanceId(9), anemia);
    frame.Frame();
    EXPECT_NEAR(Maximum(), 90, Tolerance);
    // The 0.2 is taken of the base 100 and not of the lowered 90: 100 - 10 + 20 is 110, while 90 *
    // 1.2 would be 108.
    Extension::AddBuff(entity, InstanceId(9), plus20);
    frame.Frame();
    EXPECT_NEAR(Maximum(), 110, Tolerance);
}

// The new base is only the starting point of the rebuild. The buff list is applied to it again, so
// the same 0.2 is now worth 40 and the maximum is 240.
TEST_F(BuffQueue, ABaseSheetChangeKeepsTheBuffs) {
    Extension::AddBuff(entity, InstanceId(9), plus20);
    frame.Frame();
    entity.ReplaceBaseCharacter(std::make_shared<Character>(Sheet(200)));
    frame.Frame();
    EXPECT_NEAR(Maximum(), 240, Tolerance);
}

// The factory, as data: every parameter with its buff, and those without one.
struct FactoryRow {
    EConsumableParameter parameter;
    // The exact text the made buff returns from Name().
    const char* name;
};

// The names cannot be derived from the enumerators: Health gives HealthMaximumParameter,
// ActionLostHealth gives HealthLossPerActionParameter, and the two critical multipliers carry no
// Parameter ending. A new parameter needs its own row and a higher count in the test below.
const FactoryRow FactoryRows[] = {
    {EConsumableParameter::Health, "HealthMaximumParameter"},
    {EConsumableParameter::Thirst, "ThirstMaximumParameter"},
    {EConsumableParameter::Hunger, "HungerMaximumParameter"},
    {EConsumableParameter::Psyche, "PsycheParameter"},
    {EConsumableParameter::Immunity, "ImmunityParameter"},
    {EConsumableParameter::Experience, "ExperienceMultiplierParameter"},
    {EConsumableParameter::Stamina, "StaminaMaximumParameter"},
    {EConsumableParameter::Attack, "AttackParameter"},
    {EConsumableParameter::Defense, "DefenseParameter"},
    {EConsumableParameter::StaminaCostMultiplier, "StaminaCostMultiplierParameter"},
    {EConsumableParameter::ThirstRate, "ThirstRateParameter"},
    {EConsumableParameter::HungerRate, "HungerRateParameter"},
    {EConsumableParameter::ActionLostHealth, "HealthLossPerActionParameter"},
    {EConsumableParameter::Speed, "MovementSpeedParameter"},
    {EConsumableParameter::DamageTaken, "DamageTakenMultiplierParameter"},
    {EConsumableParameter::CooldownAttack, "AttackCooldownParameter"},
    {EConsumableParameter::StealthDamageMultiplier, "StealthDamageMultiplierParameter"},
    {EConsumableParameter::VampiricDamage, "VampiricParameter"},
    {EConsumableParameter::EnemyDetectionTime, "EnemyDetectionTimeMultiplierParameter"},
    {EConsumableParameter::ClothDurability, "ClothDurabilityParameter"},
    {EConsumableParameter::AdditionalFreeLoot, "MaxFreeLootChanceParameter"},
    {EConsumableParameter::AdditionalResources, "MaxResourcesChanceParameter"},
    {EConsumableParameter::ToolDurability, "ToolDurabilityParameter"},
    {EConsumableParameter::WeaponDurability, "WeaponDurabilityParameter"},
    {EConsumableParameter::AdditionalAmmo, "AdditionalAmmoParameter"},
    {EConsumableParameter::StationCraftSpeed, "StationCraftSpeedParameter"},
    {EConsumableParameter::ItemHealEffect, "HealEffectParameter"},
    {EConsumableParameter::Evasion, "EvasionParameter"},
    {EConsumableParameter::AdditionalStackSize, "AdditionalStackSizeParameter"},
    {EConsumableParameter::AttackSpeedMultiplier, "AttackSpeedMultiplierParameter"},
    {EConsumableParameter::AttackMultiplier, "AttackMultiplierParameter"},
    {EConsumableParameter::PsycheRate, "PsycheRateParameter"},
    {EConsumableParameter::RunSpeed, "RunSpeedMultiplierParameter"},
    {EConsumableParameter::CriticalChanceMultiplier, "CriticalChanceMultiplier"},
    {EConsumableParameter::CriticalDamageMultiplier, "CriticalDamageMultiplier"},
    {EConsumableParameter::AttackMeleeMultiplier, "AttackMeleeMultiplierParameter"},
    {EConsumableParameter::AttackRangeMultiplier, "AttackRangeMultiplierParameter"},
    {EConsumableParameter::Block, "BlockParameter"},
    {EConsumableParameter::Lifesteal, "LifestealParameter"},
    {EConsumableParameter::FreeRevive, "FreeReviveParameter"},
    {EConsumableParameter::FastReload, "FastReloadParameter"},
    {EConsumableParameter::Stealth, "StealthParameter"},
    {EConsumableParameter::Fear, "FearParameter"},
    {EConsumableParameter::AdrenalineRush, "AdrenalineRushParameter"},
    {EConsumableParameter::AdrenalineRushCooldown, "AdrenalineRushCooldownParameter"},
    {EConsumableParameter::Fortune, "FortuneParameter"},
    {EConsumableParameter::CriticalDamage, "CriticalDamageParameter"},
};

TEST(BuffFactoryTable, EveryParameterMakesItsBuffWithTheEffectsNumbers) {
    Ecs::Umpire::BuffFactory factory;
    EXPECT_EQ(std::size(FactoryRows), 47u);
    for (const FactoryRow& row : FactoryRows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(factory.Carries(row.parameter));
        // The effect takes the fraction first and the flat amount second, while a cloth buff is
        // constructed the other way round. The unequal numbers 0.25 and 3 make a swap between the
        // two visible.
        const Ecs::Umpire::Effect effect(row.parameter, 0.25f, 3);
        const auto buff = factory.Create(effect);
        ASSERT_NE(buff, nullptr);
        EXPECT_EQ(buff->Name(), row.name);
        // The amounts are read through AClothBuff, so a parameter answered with a buff from
        // outside that family fails here.
        const auto* cloth = dynamic_cast<const Ecs::Umpire::AClothBuff*>(buff.get());
        ASSERT_NE(cloth, nullptr);
        EXPECT_FLOAT_EQ(cloth->GetAdd(), 3);
        EXPECT_FLOAT_EQ(cloth->GetPercent(), 0.25f);
        EXPECT_NE(factory.Create(effect), buff); // a new object each time
    }
}

// Create throws for a parameter it has no buff for and does not return null. Carries gives the
// same answer without an exception, so it is the way to ask first.
TEST(BuffFactoryTable, ParametersWithoutABuffFailNamingTheParameter) {
    Ecs::Umpire::BuffFactory factory;
    // The last entry casts a number that this table expects to have no name, so the message has to
    // fall back to the digits.
    const std::map<EConsumableParameter, std::string> without{
        {EConsumableParameter::None, "None"},
        {EConsumableParameter::Shield, "Shield"},
        {EConsumableParameter::TimeCost, "TimeCost"},
        {EConsumableParameter::Blockers, "Blockers"},
        {EConsumableParameter::Crafting, "Crafting"},
        {EConsumableParameter::LootOnlyMinimal, "LootOnlyMinimal"},
        {EConsumableParameter::Enemies, "Enemies"},
        {EConsumableParameter::BlockedCells, "BlockedCells"},
        {EConsumableParameter::AttackPointsDecrease, "AttackPointsDecrease"},
        {EConsumableParameter::Dying, "Dying"},
        {EConsumableParameter::InventoryWeight, "InventoryWeight"},
        {static_cast<EConsumableParameter>(99), "99"},
    };
    for (const auto& [parameter, name] : without) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(factory.Carries(parameter));
        try {
            (void)factory.Create(Ecs::Umpire::Effect(parameter, 1, 1));
            // Reached only when Create returned normally. ADD_FAILURE records the failure without
            // leaving the test, so the remaining parameters are still checked.
            ADD_FAILURE() << "made a buff";
        } catch (const Platform::Exception& error) {
            EXPECT_EQ(std::string(error.what()), "Can't find buff for '" + name + "' parameter!");
        }
    }
}

// The family: each class's name and the one field it changes.
struct FamilyRow {
    // Takes the flat amount first, then the fraction, in the order of the buffs' constructors.
    std::function<std::shared_ptr<Ecs::Umpire::AClothBuff>(float, float)> make;
    const char* name;
    const char* field; // empty: changes nothing
};

// Hides the concrete class behind one function type, so that classes with nothing in common but
// AClothBuff can share a table. Each call of the returned function makes a new object.
template <class T>
std::function<std::shared_ptr<Ecs::Umpire::AClothBuff>(float, float)> Of() {
    return [](float add, float percent) { return std::make_shared<T>(add, percent); };
}

using namespace Ecs::Umpire;
// The field must be spelled as in VARNHOLT_CHARACTER_FIELDS, since it is compared with the names
// generated from there, and it need not follow the class name: StationCraftSpeedBuff changes
// AdditionalStationCraftSpeed. Two classes may share a field, as CriticalChanceMultiplierBuff and
// CriticalChanceBuff both change CriticalChance.
const FamilyRow FamilyRows[] = {
    {Of<AttackBuff>(), "AttackParameter", "Attack"},
    {Of<AttackCooldownBuff>(), "AttackCooldownParameter", "AttackCooldown"},
    {Of<DamageTakenMultiplierBuff>(), "DamageTakenMultiplierParameter", "DamageTakenMultiplier"},
    {Of<DefenseBuff>(), "DefenseParameter", "Defense"},
    {Of<ExperienceMultiplierBuff>(), "ExperienceMultiplierParameter", "ExperienceMultiplier"},
    {Of<HealthMaximumBuff>(), "HealthMaximumParameter", "HealthMaximum"},
    {Of<HealthLossPerActionBuff>(), "HealthLossPerActionParameter", "HealthLossPerAction"},
    {Of<HungerMaximumBuff>(), "HungerMaximumParameter", "HungerMaximum"},
    {Of<HungerRateBuff>(), "HungerRateParameter", "HungerRate"},
    {Of<ImmunityBuff>(), "ImmunityParameter", "Immunity"},
    {Of<InventorySlotsBuff>(), "InventorySlotsParameter", "InventorySlots"},
    {Of<MovementSpeedBuff>(), "MovementSpeedParameter", "MovementSpeed"},
    {Of<PsycheBuff>(), "PsycheParameter", "Psyche"},
    {Of<StaminaCostMultiplierBuff>(), "StaminaCostMultiplierParameter", "StaminaCostMultiplier"},
    {Of<StaminaMaximumBuff>(), "StaminaMaximumParameter", "StaminaMaximum"},
    {Of<StealthDamageMultiplierBuff>(), "StealthDamageMultiplierParameter", "StealthDamageMultiplier"},
    {Of<ThirstMaximumBuff>(), "ThirstMaximumParameter", "ThirstMaximum"},
    {Of<ThirstRateBuff>(), "ThirstRateParameter", "ThirstRate"},
    {Of<VampiricBuff>(), "VampiricParameter", "Vampiric"},
    {Of<EnemyDetectionTimeMultiplierBuff>(), "EnemyDetectionTimeMultiplierParameter", "EnemyDetectionTimeMultiplier"},
    {Of<ClothDurabilityBuff>(), "ClothDurabilityParameter", "ClothDurability"},
    {Of<ToolDurabilityBuff>(), "ToolDurabilityParameter", "ToolDurability"},
    {Of<WeaponDurabilityBuff>(), "WeaponDurabilityParameter", "WeaponDurability"},
    {Of<MaxFreeLootChanceBuff>(), "MaxFreeLootChanceParameter", "MaxFreeLootChance"},
    {Of<MaxResourcesChanceBuff>(), "MaxResourcesChanceParameter", "MaxResourcesChance"},
    {Of<AdditionalAmmoBuff>(), "AdditionalAmmoParameter", "AdditionalAmmo"},
    {Of<StationCraftSpeedBuff>(), "StationCraftSpeedParameter", "AdditionalStationCraftSpeed"},
    {Of<HealEffectBuff>(), "HealEffectParameter", "HealEffect"},
    {Of<EvasionBuff>(), "EvasionParameter", "Evasion"},
    {Of<AdditionalStackSizeBuff>(), "AdditionalStackSizeParameter", "AdditionalStackSize"},
    {Of<AttackSpeedMultiplierBuff>(), "AttackSpeedMultiplierParameter", "AttackSpeedMultiplier"},
    {Of<RunSpeedMultiplierBuff>(), "RunSpeedMultiplierParameter", "RunSpeedMultiplier"},
    {Of<InventorySlotsMaxBuff>(), "InventorySlotsMaxParameter", "InventorySlotsMax"},
    {Of<AttackMultiplierBuff>(), "AttackMultiplierParameter", "AttackMultiplier"},
    {Of<PsycheRateBuff>(), "PsycheRateParameter", "PsycheRate"},
    {Of<LoadCapacityBuff>(), "LoadCapacityParameter", "LoadCapacity"},
    {Of<AdditionalResourcesBuff>(), "AdditionalResourcesParameter", "AdditionalResources"},
    {Of<CriticalChanceMultiplierBuff>(), "CriticalChanceMultiplier", "CriticalChance"},
    {Of<CriticalDamageMultiplierBuff>(), "CriticalDamageMultiplier", "CriticalMultiplier"},
    {Of<AttackMeleeMultiplierBuff>(), "AttackMeleeMultiplierParameter", "AttackMeleeMultiplier"},
    {Of<AttackRangeMultiplierBuff>(), "AttackRangeMultiplierParameter", "AttackRangeMultiplier"},
    {Of<BlockBuff>(), "BlockParameter", "Block"},
    {Of<CriticalChanceBuff>(), "CriticalChanceParameter", "CriticalChance"},
    {Of<LifestealBuff>(), "LifestealParameter", "Lifesteal"},
    {Of<FreeReviveBuff>(), "FreeReviveParameter", "FreeRevive"},
    {Of<FastReloadBuff>(), "FastReloadParameter", "FastReload"},
    {Of<StealthBuff>(), "StealthParameter", "Stealth"},
    {Of<FearBuff>(), "FearParameter", "Fear"},
    {Of<AdrenalineRushBuff>(), "AdrenalineRushParameter", "AdrenalineRush"},
    {Of<FortuneBuff>(), "FortuneParameter", "Fortune"},
    {Of<CriticalDamageBuff>(), "CriticalDamageParameter", "CriticalDamage"},
    {Of<AdrenalineRushCooldownBuff>(), "AdrenalineRushCooldownParameter", "AdrenalineRushCooldown"},
    {Of<SlotsBrokeOnDeathBuff>(), "SlotsBrokeOnDeathParameter", ""},
    {Of<GradeLevelBuff>(), "GradeLevelParameter", ""},
};

// Every number of the evaluated sheet by name.
std::map<std::string, float> Values(const BuffedCharacter& buffed) {
    std::map<std::string, float> values;
// The field name is turned into text as the map key, so a field added to VARNHOLT_CHARACTER_FIELDS
// is covered without an edit here. Float fields are evaluated through Value(), while integer
// fields are read as they are.
#define VARNHOLT_VALUE_FLOAT(name, initial, scale) values[#name] = buffed.name.Value();
#define VARNHOLT_VALUE_INT(name) values[#name] = static_cast<float>(buffed.name);
    VARNHOLT_CHARACTER_FIELDS(VARNHOLT_VALUE_FLOAT, VARNHOLT_VALUE_INT)
#undef VARNHOLT_VALUE_FLOAT
#undef VARNHOLT_VALUE_INT
    return values;
}

// Applies buffs straight to one entity, with no systems and no queue, so a result depends only on
// the base sheet and the buffs passed to With.
class ClothFamily : public testing::Test {
protected:
    ClothFamily() : entity(Extension::CreateCharacter(umpire, Base())) {}

    static Character Base() {
        Character base;
// The base is nonzero in every field, because a fraction of zero would change nothing and go
// unnoticed. Defaults and scales from the field list are ignored here.
#define VARNHOLT_BASE_FLOAT(name, initial, scale) base.name = 10;
#define VARNHOLT_BASE_INT(name) base.name = 3;
        VARNHOLT_CHARACTER_FIELDS(VARNHOLT_BASE_FLOAT, VARNHOLT_BASE_INT)
#undef VARNHOLT_BASE_FLOAT
#undef VARNHOLT_BASE_INT
        return base;
    }
    BuffedCharacter& Buffed() { return *entity.buffedCharacter().Reference; }
    // The sheet rebuilt from the base with these buffs applied in order.
    std::map<std::string, float> With(const std::vector<std::shared_ptr<IBuff>>& buffs) {
        // Evaluate starts the shared buffed sheet afresh from the base. Without it the buffs of
        // earlier calls would stay in, and the second row of the family table would already see
        // the first row's 5.
        entity.baseCharacter().Reference->Evaluate(Buffed());
        for (const auto& buff : buffs) buff->Apply(entity);
        return Values(Buffed());
    }

    // Has to be declared before entity, because members are initialised in declaration order and
    // the entity is created in this context.
    UmpireContext umpire;
    UmpireEntity& entity;
};

TEST_F(ClothFamily, EachClassHasItsNameAndChangesOnlyItsField) {
    EXPECT_EQ(std::size(FamilyRows), 54u);
    const auto plain = With({});
    for (const FamilyRow& row : FamilyRows) {
        SCOPED_TRACE(row.name);
        // A flat 5 with no fraction moves a field by the same amount whatever its base, so one
        // expectation serves every class.
        const auto buff = row.make(5, 0);
        EXPECT_EQ(buff->Name(), row.name);
        EXPECT_FALSE(buff->IsUnique());
        const auto changed = With({buff});
        // All fields are compared and not just the expected one, so a buff that also writes to a
        // second field fails, with that field's name in the message.
        for (const auto& [field, value] : plain) {
            const float expected = field == row.field ? value + 5 : value;
            EXPECT_NEAR(changed.at(field), expected, Tolerance) << field;
        }
    }
}

TEST_F(ClothFamily, AmountsAndFractionsSumWithoutCompounding) {
    const float base = With({}).at("HealthMaximum");
    EXPECT_NEAR(With({std::make_shared<HealthMaximumBuff>(0, 0)}).at("HealthMaximum"), base, Tolerance);
    // 0.1 and 0.2 give a factor of 1.3. Compounding would give 1.1 * 1.2 = 1.32, which the
    // tolerance is tight enough to tell apart.
    EXPECT_NEAR(With({std::make_shared<HealthMaximumBuff>(0, 0.1f), std::make_shared<HealthMaximumBuff>(0, 0.2f)})
                    .at("HealthMaximum"),
                base * 1.3f, Tolerance);
    EXPECT_NEAR(With({std::make_shared<HealthMaximumBuff>(0, -0.2f)}).at("HealthMaximum"), base * 0.8f, Tolerance);
    EXPECT_NEAR(With({std::make_shared<HealthMaximumBuff>(-5, 0)}).at("HealthMaximum"), base - 5, Tolerance);
    EXPECT_NEAR(With({std::make_shared<HealthMaximumBuff>(10, 0), std::make_shared<HealthMaximumBuff>(10, 0)})
                    .at("HealthMaximum"),
                base + 20, Tolerance);
    // One object applied twice counts twice. The fractions add up to 1 and double the base 10 to
    // 20, then the flat 2 + 2 is added unscaled for 24. Scaling the flat part as well would give
    // 28.
    const std::shared_ptr<IBuff> once = std::make_shared<DefenseBuff>(2, 0.5f);
    EXPECT_NEAR(With({once, once}).at("Defense"), 10 * 2 + 4, Tolerance);
}

TEST(ClothBuff, ComparesByItsFlatAmount) {
    // The low buff has by far the larger fraction, yet compares below high: only the flat amounts
    // 1 and 2 decide. Against same, a buff of another class with an equal amount, the result is 0,
    // so 0 does not mean that two buffs are alike.
    const AttackBuff low(1, 0.9f);
    const AttackBuff high(2, 0);
    const DefenseBuff same(1, 0);
    EXPECT_EQ(low.Compare(high), -1);
    EXPECT_EQ(high.Compare(low), 1);
    EXPECT_EQ(low.Compare(same), 0);
}

// An entity fresh from the context has no buffed sheet. Applying must throw there, for the cloth
// family and for the anemia debuff alike, and not pass without effect.
TEST(ClothBuff, ApplyingWithoutABuffedSheetFails) {
    UmpireContext umpire;
    UmpireEntity& bare = *umpire.CreateEntity();
    EXPECT_THROW(AttackBuff(1, 0).Apply(bare), Platform::Exception);
    EXPECT_THROW(AnemiaDebuff().Apply(bare), Platform::Exception);
}

} // namespace
} // namespace BuffsTest
