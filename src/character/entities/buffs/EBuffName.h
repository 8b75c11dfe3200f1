#pragma once

#include <cstdint>
#include <string>

namespace Ecs::Umpire {

// One value per buff class; the names are the buffs' names, from which the bonus-set labels derive
// their localization keys, so 37 and 38 keep their odd form without the suffix.
enum class EBuffName : std::int32_t {
    AttackParameter = 0,
    AttackCooldownParameter = 1,
    DamageTakenMultiplierParameter = 2,
    DefenseParameter = 3,
    ExperienceMultiplierParameter = 4,
    HealthMaximumParameter = 5,
    HealthLossPerActionParameter = 6,
    HungerMaximumParameter = 7,
    HungerRateParameter = 8,
    ImmunityParameter = 9,
    InventorySlotsParameter = 10,
    MovementSpeedParameter = 11,
    PsycheParameter = 12,
    StaminaCostMultiplierParameter = 13,
    StaminaMaximumParameter = 14,
    StealthDamageMultiplierParameter = 15,
    ThirstMaximumParameter = 16,
    ThirstRateParameter = 17,
    VampiricParameter = 18,
    EnemyDetectionTimeMultiplierParameter = 19,
    ClothDurabilityParameter = 20,
    ToolDurabilityParameter = 21,
    WeaponDurabilityParameter = 22,
    MaxFreeLootChanceParameter = 23,
    MaxResourcesChanceParameter = 24,
    AdditionalAmmoParameter = 25,
    StationCraftSpeedParameter = 26,
    HealEffectParameter = 27,
    EvasionParameter = 28,
    AdditionalStackSizeParameter = 29,
    AttackSpeedMultiplierParameter = 30,
    RunSpeedMultiplierParameter = 31,
    InventorySlotsMaxParameter = 32,
    AttackMultiplierParameter = 33,
    PsycheRateParameter = 34,
    LoadCapacityParameter = 35,
    AdditionalResourcesParameter = 36,
    CriticalChanceMultiplier = 37,
    CriticalDamageMultiplier = 38,
    AttackMeleeMultiplierParameter = 39,
    AttackRangeMultiplierParameter = 40,
    BlockParameter = 41,
    CriticalChanceParameter = 42,
    LifestealParameter = 43,
    FreeReviveParameter = 44,
    FastReloadParameter = 45,
    StealthParameter = 46,
    FearParameter = 47,
    AdrenalineRushParameter = 48,
    FortuneParameter = 49,
    CriticalDamageParameter = 50,
    AdrenalineRushCooldownParameter = 51,
    SlotsBrokeOnDeathParameter = 52,
    GradeLevelParameter = 53,
};

inline constexpr std::int32_t BuffNameCount = 54;

// The value's name; the number as text for a value outside the enumeration.
std::string ToString(EBuffName name);

} // namespace Ecs::Umpire
