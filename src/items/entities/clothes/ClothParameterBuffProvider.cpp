/*
 * Builds the buff object that matches a cloth parameter's type, passing on its flat amount and its
 * percentage, and throws for a type it has no buff for.
 */
#include "items/entities/clothes/ClothParameterBuffProvider.h"

#include "character/entities/buffs/ClothBuffs.h"
#include "platform/core/Exception.h"

namespace Storekeeper::Clothes {

// Returns a new object on every call, so two garments with equal parameters do not share a buff.
std::shared_ptr<::Ecs::Umpire::IBuff> ClothParameterBuffProvider::Get(const ClothParameter& parameter) const {
    const float add = parameter.Amount;
    const float percent = parameter.Percent;
    switch (parameter.Type) {
// One line of the table becomes one case. Attack with amount 5 and percent 0.1 returns an
// AttackBuff built from (5, 0.1); the flat amount comes first, and swapping the two floats would
// still compile.
#define VARNHOLT_MAKE(type, buff)                                                                                      \
    case EClothParameter::type:                                                                                        \
        return std::make_shared<::Ecs::Umpire::buff>(add, percent);
        VARNHOLT_MAKE(Attack, AttackBuff)
        VARNHOLT_MAKE(Defense, DefenseBuff)
        VARNHOLT_MAKE(ExperienceMultiplier, ExperienceMultiplierBuff)
        VARNHOLT_MAKE(HealthMaximum, HealthMaximumBuff)
        VARNHOLT_MAKE(HungerMaximum, HungerMaximumBuff)
        VARNHOLT_MAKE(HungerRate, HungerRateBuff)
        VARNHOLT_MAKE(Immunity, ImmunityBuff)
        VARNHOLT_MAKE(Psyche, PsycheBuff)
        VARNHOLT_MAKE(StaminaMaximum, StaminaMaximumBuff)
        VARNHOLT_MAKE(ThirstMaximum, ThirstMaximumBuff)
        VARNHOLT_MAKE(ThirstRate, ThirstRateBuff)
        VARNHOLT_MAKE(InventorySlots, InventorySlotsBuff)
        VARNHOLT_MAKE(InventorySlotsMax, InventorySlotsMaxBuff)
        VARNHOLT_MAKE(LoadCapacity, LoadCapacityBuff)
        VARNHOLT_MAKE(AdditionalResources, AdditionalResourcesBuff)
        VARNHOLT_MAKE(SlotsBrokeOnDeath, SlotsBrokeOnDeathBuff)
        VARNHOLT_MAKE(GradeLevel, GradeLevelBuff)
#undef VARNHOLT_MAKE
    default:
        // Because of this default, compilers do not usually warn about an enumerator without a
        // case. A parameter type added without a line above shows up only as the exception below,
        // when it is first asked for.
        break;
    }
    throw Platform::Exception("Buff for parameter \"" + ToString(parameter.Type) + "\" was not found!");
}

} // namespace Storekeeper::Clothes
