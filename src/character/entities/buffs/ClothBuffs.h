/*
 * Generates the concrete cloth buff classes from one table. Each row expands into a final class
 * deriving from a template that fixes its name and, for a field row, the sheet member it changes;
 * AClothBuff holds the numbers and ToString supplies the name. When such a buff is applied, Apply
 * passes that member to ApplyTo, which adds the modifier to the buffed sheet. The same table also
 * fills the name array in ToString, so rows have to stay in the order of EBuffName, and a new row
 * needs its enumerator and a matching BuffNameCount.
 */
#pragma once

#include "character/Character.h"
#include "character/entities/buffs/AClothBuff.h"
#include "character/entities/buffs/EBuffName.h"

// The cloth parameter buff family, in name order: each class, its name and the buffed-sheet field
// it changes. The two inert classes carry numbers that their features read from the item itself.
#define VARNHOLT_CLOTH_BUFFS(FIELD, INERT)                                                                             \
    FIELD(AttackBuff, AttackParameter, Attack)                                                                         \
    FIELD(AttackCooldownBuff, AttackCooldownParameter, AttackCooldown)                                                 \
    FIELD(DamageTakenMultiplierBuff, DamageTakenMultiplierParameter, DamageTakenMultiplier)                            \
    FIELD(DefenseBuff, DefenseParameter, Defense)                                                                      \
    FIELD(ExperienceMultiplierBuff, ExperienceMultiplierParameter, ExperienceMultiplier)                               \
    FIELD(HealthMaximumBuff, HealthMaximumParameter, HealthMaximum)                                                    \
    FIELD(HealthLossPerActionBuff, HealthLossPerActionParameter, HealthLossPerAction)                                  \
    FIELD(HungerMaximumBuff, HungerMaximumParameter, HungerMaximum)                                                    \
    FIELD(HungerRateBuff, HungerRateParameter, HungerRate)                                                             \
    FIELD(ImmunityBuff, ImmunityParameter, Immunity)                                                                   \
    FIELD(InventorySlotsBuff, InventorySlotsParameter, InventorySlots)                                                 \
    FIELD(MovementSpeedBuff, MovementSpeedParameter, MovementSpeed)                                                    \
    FIELD(PsycheBuff, PsycheParameter, Psyche)                                                                         \
    FIELD(StaminaCostMultiplierBuff, StaminaCostMultiplierParameter, StaminaCostMultiplier)                            \
    FIELD(StaminaMaximumBuff, StaminaMaximumParameter, StaminaMaximum)                                                 \
    FIELD(StealthDamageMultiplierBuff, StealthDamageMultiplierParameter, StealthDamageMultiplier)                      \
    FIELD(ThirstMaximumBuff, ThirstMaximumParameter, ThirstMaximum)                                                    \
    FIELD(ThirstRateBuff, ThirstRateParameter, ThirstRate)                                                             \
    FIELD(VampiricBuff, VampiricParameter, Vampiric)                                                                   \
    FIELD(EnemyDetectionTimeMultiplierBuff, EnemyDetectionTimeMultiplierParameter, EnemyDetectionTimeMultiplier)       \
    FIELD(ClothDurabilityBuff, ClothDurabilityParameter, ClothDurability)                                              \
    FIELD(ToolDurabilityBuff, ToolDurabilityParameter, ToolDurability)                                                 \
    FIELD(WeaponDurabilityBuff, WeaponDurabilityParameter, WeaponDurability)                                           \
    FIELD(MaxFreeLootChanceBuff, MaxFreeLootChanceParameter, MaxFreeLootChance)                                        \
    FIELD(MaxResourcesChanceBuff, MaxResourcesChanceParameter, MaxResourcesChance)                                     \
    FIELD(AdditionalAmmoBuff, AdditionalAmmoParameter, AdditionalAmmo)                                                 \
    FIELD(StationCraftSpeedBuff, StationCraftSpeedParameter, AdditionalStationCraftSpeed)                              \
    FIELD(HealEffectBuff, HealEffectParameter, HealEffect)                                                             \
    FIELD(EvasionBuff, EvasionParameter, Evasion)                                                                      \
    FIELD(AdditionalStackSizeBuff, AdditionalStackSizeParameter, AdditionalStackSize)                                  \
    FIELD(AttackSpeedMultiplierBuff, AttackSpeedMultiplierParameter, AttackSpeedMultiplier)                            \
    FIELD(RunSpeedMultiplierBuff, RunSpeedMultiplierParameter, RunSpeedMultiplier)                                     \
    FIELD(InventorySlotsMaxBuff, InventorySlotsMaxParameter, InventorySlotsMax)                                        \
    FIELD(AttackMultiplierBuff, AttackMultiplierParameter, AttackMultiplier)                                           \
    FIELD(PsycheRateBuff, PsycheRateParameter, PsycheRate)                                                             \
    FIELD(LoadCapacityBuff, LoadCapacityParameter, LoadCapacity)                                                       \
    FIELD(AdditionalResourcesBuff, AdditionalResourcesParameter, AdditionalResources)                                  \
    FIELD(CriticalChanceMultiplierBuff, CriticalChanceMultiplier, CriticalChance)                                      \
    FIELD(CriticalDamageMultiplierBuff, CriticalDamageMultiplier, CriticalMultiplier)                                  \
    FIELD(AttackMeleeMultiplierBuff, AttackMeleeMultiplierParameter, AttackMeleeMultiplier)                            \
    FIELD(AttackRangeMultiplierBuff, AttackRangeMultiplierParameter, AttackRangeMultiplier)                            \
    FIELD(BlockBuff, BlockParameter, Block)                                                                            \
    FIELD(CriticalChanceBuff, CriticalChanceParameter, CriticalChance)                                                 \
    FIELD(LifestealBuff, LifestealParameter, Lifesteal)                                                                \
    FIELD(FreeReviveBuff, FreeReviveParameter, FreeRevive)                                                             \
    FIELD(FastReloadBuff, FastReloadParameter, FastReload)                                                             \
    FIELD(StealthBuff, StealthParameter, Stealth)                                                                      \
    FIELD(FearBuff, FearParameter, Fear)                                                                               \
    FIELD(AdrenalineRushBuff, AdrenalineRushParameter, AdrenalineRush)                                                 \
    FIELD(FortuneBuff, FortuneParameter, Fortune)                                                                      \
    FIELD(CriticalDamageBuff, CriticalDamageParameter, CriticalDamage)                                                 \
    FIELD(AdrenalineRushCooldownBuff, AdrenalineRushCooldownParameter, AdrenalineRushCooldown)                         \
    INERT(SlotsBrokeOnDeathBuff, SlotsBrokeOnDeathParameter)                                                           \
    INERT(GradeLevelBuff, GradeLevelParameter)

namespace Ecs::Umpire {

// Base of the buffs that change the sheet. Name and member are template arguments, so an instance
// stores nothing beyond what AClothBuff holds, and a row whose member is not an Operation does not
// compile. Two rows may share a member: CriticalChanceMultiplierBuff and CriticalChanceBuff both
// sum into CriticalChance, under different names.
template <EBuffName TName, Operation BuffedCharacter::*TField>
class FieldClothBuff : public AClothBuff {
public:
    // The array behind ToString is a function-local static, built on first use, so the name is
    // available even to a buff constructed during static initialization.
    FieldClothBuff(float add, float percent) : AClothBuff(ToString(TName), add, percent) {}
    // An AttackBuff(5, 0.2) adds a modifier with Add 5 and Multiply 1.2 to the Attack field; with
    // a fraction of -0.2, Multiply is 0.8. The entity must already have a buffed sheet, otherwise
    // ApplyTo throws. A second call sums the modifier a second time, so the sheet has to be
    // refilled from the base before each round of buffs.
    void Apply(UmpireEntity& entity) const override { ApplyTo(entity, TField); }
};

// Base of the buffs that leave the sheet alone. They are still AClothBuff objects with a name and
// two numbers, so code that walks a buff list and calls Apply needs no special case for them.
template <EBuffName TName>
class InertClothBuff : public AClothBuff {
public:
    // The numbers are kept for readers of GetAdd and GetPercent; Apply makes no modifier from
    // them.
    InertClothBuff(float add, float percent) : AClothBuff(ToString(TName), add, percent) {}
    // Does not look at the entity, so unlike a field buff it does not throw when the buffed sheet
    // is absent.
    void Apply(UmpireEntity&) const override {}
};

// Turns a field row into a class. The template's constructor is inherited, so each class takes
// flat amount and fraction, the signature BuffFactory relies on when it calls std::make_shared.
// BuffedCharacter is added here, so a row gives just the member's bare name.
#define VARNHOLT_FIELD_BUFF(className, name, field)                                                                    \
    class className final : public FieldClothBuff<EBuffName::name, &BuffedCharacter::field> {                          \
    public:                                                                                                            \
        using FieldClothBuff::FieldClothBuff;                                                                          \
    };
// Takes one argument fewer, as an inert row has no member to point at; the constructor is
// inherited in the same way.
#define VARNHOLT_INERT_BUFF(className, name)                                                                           \
    class className final : public InertClothBuff<EBuffName::name> {                                                   \
    public:                                                                                                            \
        using InertClothBuff::InertClothBuff;                                                                          \
    };
// Defines one class per row. BuffFactory has a table of its own, keyed by parameter, so a class
// added here is not built from effects until it also gets a row there.
VARNHOLT_CLOTH_BUFFS(VARNHOLT_FIELD_BUFF, VARNHOLT_INERT_BUFF)
#undef VARNHOLT_FIELD_BUFF
#undef VARNHOLT_INERT_BUFF

} // namespace Ecs::Umpire
