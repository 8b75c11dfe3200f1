/*
 * Turns an effect into a buff object and tells whether that is possible for a parameter. Both
 * methods expand one table of parameter and class pairs into the case labels of a switch, so what
 * Carries accepts is exactly what Create can build, and a new row reaches both at once. The
 * factory keeps no state: each Create call allocates a separate buff from the effect's two
 * numbers. The buff does its work later, when BuffsApplySystem calls its Apply on an entity.
 */
#include "character/entities/buffs/BuffFactory.h"

#include "character/entities/buffs/ClothBuffs.h"
#include "platform/core/Exception.h"

#include <string>

namespace Ecs::Umpire {

namespace {

using ::Storekeeper::EConsumableParameter;

} // namespace

// Every parameter a buff carries, with the buff that carries it.
#define VARNHOLT_BUFF_KINDS(X)                                                                                         \
    X(Health, HealthMaximumBuff)                                                                                       \
    X(Thirst, ThirstMaximumBuff)                                                                                       \
    X(Hunger, HungerMaximumBuff)                                                                                       \
    X(Psyche, PsycheBuff)                                                                                              \
    X(Immunity, ImmunityBuff)                                                                                          \
    X(Experience, ExperienceMultiplierBuff)                                                                            \
    X(Stamina, StaminaMaximumBuff)                                                                                     \
    X(Attack, AttackBuff)                                                                                              \
    X(Defense, DefenseBuff)                                                                                            \
    X(StaminaCostMultiplier, StaminaCostMultiplierBuff)                                                                \
    X(ThirstRate, ThirstRateBuff)                                                                                      \
    X(HungerRate, HungerRateBuff)                                                                                      \
    X(ActionLostHealth, HealthLossPerActionBuff)                                                                       \
    X(Speed, MovementSpeedBuff)                                                                                        \
    X(DamageTaken, DamageTakenMultiplierBuff)                                                                          \
    X(CooldownAttack, AttackCooldownBuff)                                                                              \
    X(StealthDamageMultiplier, StealthDamageMultiplierBuff)                                                            \
    X(VampiricDamage, VampiricBuff)                                                                                    \
    X(EnemyDetectionTime, EnemyDetectionTimeMultiplierBuff)                                                            \
    X(ClothDurability, ClothDurabilityBuff)                                                                            \
    X(AdditionalFreeLoot, MaxFreeLootChanceBuff)                                                                       \
    X(AdditionalResources, MaxResourcesChanceBuff)                                                                     \
    X(ToolDurability, ToolDurabilityBuff)                                                                              \
    X(WeaponDurability, WeaponDurabilityBuff)                                                                          \
    X(AdditionalAmmo, AdditionalAmmoBuff)                                                                              \
    X(StationCraftSpeed, StationCraftSpeedBuff)                                                                        \
    X(ItemHealEffect, HealEffectBuff)                                                                                  \
    X(Evasion, EvasionBuff)                                                                                            \
    X(AdditionalStackSize, AdditionalStackSizeBuff)                                                                    \
    X(AttackSpeedMultiplier, AttackSpeedMultiplierBuff)                                                                \
    X(AttackMultiplier, AttackMultiplierBuff)                                                                          \
    X(PsycheRate, PsycheRateBuff)                                                                                      \
    X(RunSpeed, RunSpeedMultiplierBuff)                                                                                \
    X(CriticalChanceMultiplier, CriticalChanceMultiplierBuff)                                                          \
    X(CriticalDamageMultiplier, CriticalDamageMultiplierBuff)                                                          \
    X(AttackMeleeMultiplier, AttackMeleeMultiplierBuff)                                                                \
    X(AttackRangeMultiplier, AttackRangeMultiplierBuff)                                                                \
    X(Block, BlockBuff)                                                                                                \
    X(Lifesteal, LifestealBuff)                                                                                        \
    X(FreeRevive, FreeReviveBuff)                                                                                      \
    X(FastReload, FastReloadBuff)                                                                                      \
    X(Stealth, StealthBuff)                                                                                            \
    X(Fear, FearBuff)                                                                                                  \
    X(AdrenalineRush, AdrenalineRushBuff)                                                                              \
    X(AdrenalineRushCooldown, AdrenalineRushCooldownBuff)                                                              \
    X(Fortune, FortuneBuff)                                                                                            \
    X(CriticalDamage, CriticalDamageBuff)

// Reads both numbers first, then lets the expanded switch pick the class by parameter alone. An
// effect for Speed with Add 2 and Multiplier 0.5 becomes MovementSpeedBuff(2, 0.5), whose modifier
// later carries Add 2 and Multiply 1.5 into the MovementSpeed field; a Multiplier of 0 gives
// Multiply 1. Buffs are found by reference on removal, so whoever wants to remove one has to keep
// this pointer: a second call with the same effect gives an equal but different object, which does
// not match the first.
std::shared_ptr<IBuff> BuffFactory::Create(const IEffect& effect) const {
    const float add = effect.Add();
    const float percent = effect.Multiplier();
    switch (effect.Parameter()) {
// One case per table row. Each returns directly, so no row falls through into the next. The
// arguments go in the order flat amount, fraction; both are floats, so swapping them would still
// compile.
#define VARNHOLT_MAKE(parameter, buff)                                                                                 \
    case EConsumableParameter::parameter:                                                                              \
        return std::make_shared<buff>(add, percent);
        // The class name need not resemble the parameter: Speed builds MovementSpeedBuff and
        // ActionLostHealth builds HealthLossPerActionBuff. A parameter listed twice does not
        // compile, because its case label would be repeated.
        VARNHOLT_BUFF_KINDS(VARNHOLT_MAKE)
#undef VARNHOLT_MAKE
    default:
        break;
    }
    // Reached only for a parameter without a row, since each row returns; a caller that may meet
    // such parameters can ask Carries first.
    throw Platform::Exception("Can't find buff for '" + ToString(effect.Parameter()) + "' parameter!");
}

// Tests the parameter against the same rows as Create, without needing an effect and without
// allocating. For Attack it gives true, and Create would return an AttackBuff; for a parameter
// outside the table it gives false where Create would throw.
bool BuffFactory::Carries(EConsumableParameter parameter) const {
    switch (parameter) {
// Uses only the first column. The rows expand into an unbroken run of case labels with no
// statements between them, so they all share the single return that follows.
#define VARNHOLT_CARRIES(parameter, buff) case EConsumableParameter::parameter:
        VARNHOLT_BUFF_KINDS(VARNHOLT_CARRIES)
#undef VARNHOLT_CARRIES
        return true;
    // Covers enumerators without a row and values outside the enumeration alike.
    default:
        return false;
    }
}

#undef VARNHOLT_BUFF_KINDS

} // namespace Ecs::Umpire
