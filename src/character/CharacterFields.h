#pragma once

// The 59 numbers of the character sheet in declaration order, written once for the sheet, the
// buffed sheet and their copy and evaluation steps. Each float row gives its name, the value of a
// new sheet and its scale: the Multiply an accumulator starts with when built from the base sheet
// (a scale-0 field counts only through percentage modifiers). Level is the one integer.
#define VARNHOLT_CHARACTER_FIELDS(FLOAT, INT)                                                                          \
    FLOAT(AdditionalAmmo, 0, 0)                                                                                        \
    FLOAT(AdditionalStackSize, 0, 1)                                                                                   \
    FLOAT(Attack, 0, 1)                                                                                                \
    FLOAT(AttackCooldown, 0, 1)                                                                                        \
    FLOAT(AttackMultiplier, 1, 1)                                                                                      \
    FLOAT(AttackSpeedMultiplier, 1, 1)                                                                                 \
    FLOAT(ClothDurability, 0, 0)                                                                                       \
    FLOAT(Crafting, 0, 1)                                                                                              \
    FLOAT(CriticalChance, 0, 1)                                                                                        \
    FLOAT(CriticalMultiplier, 0, 1)                                                                                    \
    FLOAT(DamageTakenMultiplier, 1, 1)                                                                                 \
    FLOAT(Defense, 0, 1)                                                                                               \
    FLOAT(EnemyDetectionTimeMultiplier, 0, 0)                                                                          \
    FLOAT(Evasion, 0, 0)                                                                                               \
    FLOAT(ExperienceMaximum, 0, 1)                                                                                     \
    FLOAT(ExperienceMultiplier, 1, 1)                                                                                  \
    FLOAT(HealEffect, 0, 1)                                                                                            \
    FLOAT(HealthLossPerAction, 0, 1)                                                                                   \
    FLOAT(HealthMaximum, 0, 1)                                                                                         \
    FLOAT(HungerMaximum, 0, 1)                                                                                         \
    FLOAT(HungerRate, 0, 1)                                                                                            \
    FLOAT(Immunity, 0, 1)                                                                                              \
    FLOAT(InventorySlots, 0, 1)                                                                                        \
    FLOAT(InventorySlotsMax, 0, 1)                                                                                     \
    INT(Level)                                                                                                         \
    FLOAT(MaxFreeLootChance, 0, 0)                                                                                     \
    FLOAT(MaxResourcesChance, 0, 0)                                                                                    \
    FLOAT(MovementCrouch, 0, 1)                                                                                        \
    FLOAT(MovementRegular, 0, 1)                                                                                       \
    FLOAT(MovementSpeed, 0, 1)                                                                                         \
    FLOAT(Psyche, 0, 1)                                                                                                \
    FLOAT(PsycheDamage, 0, 1)                                                                                          \
    FLOAT(PsycheExecutionDamage, 0, 1)                                                                                 \
    FLOAT(PsycheRate, 1, 1)                                                                                            \
    FLOAT(RunSpeedMultiplier, 1, 1)                                                                                    \
    FLOAT(StaminaCostMultiplier, 0, 1)                                                                                 \
    FLOAT(StaminaMaximum, 0, 1)                                                                                        \
    FLOAT(AdditionalStationCraftSpeed, 0, 0)                                                                           \
    FLOAT(StealthDamageMultiplier, 0, 1)                                                                               \
    FLOAT(ThirstMaximum, 0, 1)                                                                                         \
    FLOAT(ThirstRate, 0, 1)                                                                                            \
    FLOAT(TimeCostMultiplier, 0, 1)                                                                                    \
    FLOAT(ToolDurability, 0, 0)                                                                                        \
    FLOAT(Vampiric, 0, 0)                                                                                              \
    FLOAT(WeaponDurability, 0, 0)                                                                                      \
    FLOAT(LoadCapacity, 0, 1)                                                                                          \
    FLOAT(AdditionalResources, 0, 1)                                                                                   \
    FLOAT(AttackMeleeMultiplier, 1, 0)                                                                                 \
    FLOAT(AttackRangeMultiplier, 1, 0)                                                                                 \
    FLOAT(Block, 0, 1)                                                                                                 \
    FLOAT(Lifesteal, 0, 1)                                                                                             \
    FLOAT(FreeRevive, 0, 1)                                                                                            \
    FLOAT(FastReload, 0, 1)                                                                                            \
    FLOAT(Stealth, 0, 1)                                                                                               \
    FLOAT(Fear, 0, 1)                                                                                                  \
    FLOAT(AdrenalineRush, 0, 1)                                                                                        \
    FLOAT(Fortune, 0, 1)                                                                                               \
    FLOAT(CriticalDamage, 0, 1)                                                                                        \
    FLOAT(AdrenalineRushCooldown, 0, 1)
