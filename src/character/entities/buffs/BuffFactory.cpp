#include "character/entities/buffs/BuffFactory.h"

#include "character/entities/buffs/ClothBuffs.h"
#include "platform/core/Exception.h"

#include <string>

namespace Ecs::Umpire {

namespace {

using ::Storekeeper::EConsumableParameter;

// The parameter's name as configuration writes it; the number for an undeclared value.
std::string NameOf(EConsumableParameter parameter) {
    switch (parameter) {
#define VARNHOLT_PARAMETER_NAME(name)                                                                                  \
    case EConsumableParameter::name:                                                                                   \
        return #name;
        VARNHOLT_PARAMETER_NAME(None)
        VARNHOLT_PARAMETER_NAME(Health)
        VARNHOLT_PARAMETER_NAME(Shield)
        VARNHOLT_PARAMETER_NAME(Thirst)
        VARNHOLT_PARAMETER_NAME(Hunger)
        VARNHOLT_PARAMETER_NAME(Psyche)
        VARNHOLT_PARAMETER_NAME(Immunity)
        VARNHOLT_PARAMETER_NAME(Experience)
        VARNHOLT_PARAMETER_NAME(Stamina)
        VARNHOLT_PARAMETER_NAME(Attack)
        VARNHOLT_PARAMETER_NAME(Defense)
        VARNHOLT_PARAMETER_NAME(StaminaCostMultiplier)
        VARNHOLT_PARAMETER_NAME(TimeCost)
        VARNHOLT_PARAMETER_NAME(Blockers)
        VARNHOLT_PARAMETER_NAME(Crafting)
        VARNHOLT_PARAMETER_NAME(LootOnlyMinimal)
        VARNHOLT_PARAMETER_NAME(Enemies)
        VARNHOLT_PARAMETER_NAME(BlockedCells)
        VARNHOLT_PARAMETER_NAME(ThirstRate)
        VARNHOLT_PARAMETER_NAME(HungerRate)
        VARNHOLT_PARAMETER_NAME(AttackPointsDecrease)
        VARNHOLT_PARAMETER_NAME(Dying)
        VARNHOLT_PARAMETER_NAME(ActionLostHealth)
        VARNHOLT_PARAMETER_NAME(Speed)
        VARNHOLT_PARAMETER_NAME(DamageTaken)
        VARNHOLT_PARAMETER_NAME(CooldownAttack)
        VARNHOLT_PARAMETER_NAME(StealthDamageMultiplier)
        VARNHOLT_PARAMETER_NAME(VampiricDamage)
        VARNHOLT_PARAMETER_NAME(EnemyDetectionTime)
        VARNHOLT_PARAMETER_NAME(ClothDurability)
        VARNHOLT_PARAMETER_NAME(AdditionalFreeLoot)
        VARNHOLT_PARAMETER_NAME(AdditionalResources)
        VARNHOLT_PARAMETER_NAME(ToolDurability)
        VARNHOLT_PARAMETER_NAME(WeaponDurability)
        VARNHOLT_PARAMETER_NAME(AdditionalAmmo)
        VARNHOLT_PARAMETER_NAME(StationCraftSpeed)
        VARNHOLT_PARAMETER_NAME(ItemHealEffect)
        VARNHOLT_PARAMETER_NAME(Evasion)
        VARNHOLT_PARAMETER_NAME(AdditionalStackSize)
        VARNHOLT_PARAMETER_NAME(AttackSpeedMultiplier)
        VARNHOLT_PARAMETER_NAME(AttackMultiplier)
        VARNHOLT_PARAMETER_NAME(PsycheRate)
        VARNHOLT_PARAMETER_NAME(RunSpeed)
        VARNHOLT_PARAMETER_NAME(InventoryWeight)
        VARNHOLT_PARAMETER_NAME(CriticalChanceMultiplier)
        VARNHOLT_PARAMETER_NAME(CriticalDamageMultiplier)
        VARNHOLT_PARAMETER_NAME(AttackMeleeMultiplier)
        VARNHOLT_PARAMETER_NAME(AttackRangeMultiplier)
        VARNHOLT_PARAMETER_NAME(Block)
        VARNHOLT_PARAMETER_NAME(Lifesteal)
        VARNHOLT_PARAMETER_NAME(FreeRevive)
        VARNHOLT_PARAMETER_NAME(FastReload)
        VARNHOLT_PARAMETER_NAME(Stealth)
        VARNHOLT_PARAMETER_NAME(Fear)
        VARNHOLT_PARAMETER_NAME(AdrenalineRush)
        VARNHOLT_PARAMETER_NAME(AdrenalineRushCooldown)
        VARNHOLT_PARAMETER_NAME(Fortune)
        VARNHOLT_PARAMETER_NAME(CriticalDamage)
#undef VARNHOLT_PARAMETER_NAME
    }
    return std::to_string(static_cast<std::int32_t>(parameter));
}

} // namespace

std::shared_ptr<IBuff> BuffFactory::Create(const IEffect& effect) const {
    const float add = effect.Add();
    const float percent = effect.Multiplier();
    switch (effect.Parameter()) {
#define VARNHOLT_MAKE(parameter, buff)                                                                                 \
    case EConsumableParameter::parameter:                                                                              \
        return std::make_shared<buff>(add, percent);
        VARNHOLT_MAKE(Health, HealthMaximumBuff)
        VARNHOLT_MAKE(Thirst, ThirstMaximumBuff)
        VARNHOLT_MAKE(Hunger, HungerMaximumBuff)
        VARNHOLT_MAKE(Psyche, PsycheBuff)
        VARNHOLT_MAKE(Immunity, ImmunityBuff)
        VARNHOLT_MAKE(Experience, ExperienceMultiplierBuff)
        VARNHOLT_MAKE(Stamina, StaminaMaximumBuff)
        VARNHOLT_MAKE(Attack, AttackBuff)
        VARNHOLT_MAKE(Defense, DefenseBuff)
        VARNHOLT_MAKE(StaminaCostMultiplier, StaminaCostMultiplierBuff)
        VARNHOLT_MAKE(ThirstRate, ThirstRateBuff)
        VARNHOLT_MAKE(HungerRate, HungerRateBuff)
        VARNHOLT_MAKE(ActionLostHealth, HealthLossPerActionBuff)
        VARNHOLT_MAKE(Speed, MovementSpeedBuff)
        VARNHOLT_MAKE(DamageTaken, DamageTakenMultiplierBuff)
        VARNHOLT_MAKE(CooldownAttack, AttackCooldownBuff)
        VARNHOLT_MAKE(StealthDamageMultiplier, StealthDamageMultiplierBuff)
        VARNHOLT_MAKE(VampiricDamage, VampiricBuff)
        VARNHOLT_MAKE(EnemyDetectionTime, EnemyDetectionTimeMultiplierBuff)
        VARNHOLT_MAKE(ClothDurability, ClothDurabilityBuff)
        VARNHOLT_MAKE(AdditionalFreeLoot, MaxFreeLootChanceBuff)
        VARNHOLT_MAKE(AdditionalResources, MaxResourcesChanceBuff)
        VARNHOLT_MAKE(ToolDurability, ToolDurabilityBuff)
        VARNHOLT_MAKE(WeaponDurability, WeaponDurabilityBuff)
        VARNHOLT_MAKE(AdditionalAmmo, AdditionalAmmoBuff)
        VARNHOLT_MAKE(StationCraftSpeed, StationCraftSpeedBuff)
        VARNHOLT_MAKE(ItemHealEffect, HealEffectBuff)
        VARNHOLT_MAKE(Evasion, EvasionBuff)
        VARNHOLT_MAKE(AdditionalStackSize, AdditionalStackSizeBuff)
        VARNHOLT_MAKE(AttackSpeedMultiplier, AttackSpeedMultiplierBuff)
        VARNHOLT_MAKE(AttackMultiplier, AttackMultiplierBuff)
        VARNHOLT_MAKE(PsycheRate, PsycheRateBuff)
        VARNHOLT_MAKE(RunSpeed, RunSpeedMultiplierBuff)
        VARNHOLT_MAKE(CriticalChanceMultiplier, CriticalChanceMultiplierBuff)
        VARNHOLT_MAKE(CriticalDamageMultiplier, CriticalDamageMultiplierBuff)
        VARNHOLT_MAKE(AttackMeleeMultiplier, AttackMeleeMultiplierBuff)
        VARNHOLT_MAKE(AttackRangeMultiplier, AttackRangeMultiplierBuff)
        VARNHOLT_MAKE(Block, BlockBuff)
        VARNHOLT_MAKE(Lifesteal, LifestealBuff)
        VARNHOLT_MAKE(FreeRevive, FreeReviveBuff)
        VARNHOLT_MAKE(FastReload, FastReloadBuff)
        VARNHOLT_MAKE(Stealth, StealthBuff)
        VARNHOLT_MAKE(Fear, FearBuff)
        VARNHOLT_MAKE(AdrenalineRush, AdrenalineRushBuff)
        VARNHOLT_MAKE(AdrenalineRushCooldown, AdrenalineRushCooldownBuff)
        VARNHOLT_MAKE(Fortune, FortuneBuff)
        VARNHOLT_MAKE(CriticalDamage, CriticalDamageBuff)
#undef VARNHOLT_MAKE
    default:
        break;
    }
    throw Platform::Exception("Can't find buff for '" + NameOf(effect.Parameter()) + "' parameter!");
}

} // namespace Ecs::Umpire
