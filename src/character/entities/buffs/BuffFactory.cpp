#include "character/entities/buffs/BuffFactory.h"

#include "character/entities/buffs/ClothBuffs.h"
#include "platform/core/Exception.h"

#include <string>

namespace Ecs::Umpire {

namespace {

using ::Storekeeper::EConsumableParameter;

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
    throw Platform::Exception("Can't find buff for '" + ToString(effect.Parameter()) + "' parameter!");
}

} // namespace Ecs::Umpire
