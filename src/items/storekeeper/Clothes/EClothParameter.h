/*
 * Numbers the values that a cloth parameter can change and converts them to and from text. Both
 * conversions go through one table, which repeats the enum's pairs by hand, so the two lists must
 * be edited together.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Storekeeper::Clothes {

// The kind of a cloth parameter row: the sheet value its buff changes.
enum class EClothParameter : std::int32_t {
    // Zero is a real parameter here, not an empty one: a value-initialised EClothParameter reads
    // as Attack.
    Attack = 0,
    Defense = 1,
    ExperienceMaximum = 2,
    ExperienceMultiplier = 3,
    HealthMaximum = 4,
    HungerMaximum = 5,
    HungerRate = 6,
    Immunity = 7,
    Psyche = 8,
    StaminaMaximum = 9,
    ThirstMaximum = 10,
    ThirstRate = 11,
    InventorySlots = 12,
    // Spelled Max, where the other limits say Maximum. The table carries the same spelling, and
    // text meant for TryParse has to follow it.
    InventorySlotsMax = 13,
    LoadCapacity = 14,
    AdditionalResources = 15,
    CriticalChance = 16,
    CriticalDamage = 17,
    SlotsBrokeOnDeath = 18,
    GradeLevel = 19,
};

// The text is independent of the enum's identifiers: renaming a member changes nothing in the
// printed or parsed form until its row changes too. A member added without a row would have no
// name for either conversion.
inline constexpr Ecs::Keys::EnumMember EClothParameterMembers[] = {{0, "Attack"},
                                                                   {1, "Defense"},
                                                                   {2, "ExperienceMaximum"},
                                                                   {3, "ExperienceMultiplier"},
                                                                   {4, "HealthMaximum"},
                                                                   {5, "HungerMaximum"},
                                                                   {6, "HungerRate"},
                                                                   {7, "Immunity"},
                                                                   {8, "Psyche"},
                                                                   {9, "StaminaMaximum"},
                                                                   {10, "ThirstMaximum"},
                                                                   {11, "ThirstRate"},
                                                                   {12, "InventorySlots"},
                                                                   {13, "InventorySlotsMax"},
                                                                   {14, "LoadCapacity"},
                                                                   {15, "AdditionalResources"},
                                                                   {16, "CriticalChance"},
                                                                   {17, "CriticalDamage"},
                                                                   {18, "SlotsBrokeOnDeath"},
                                                                   {19, "GradeLevel"}};

// Widened to 64 bits and looked up by number, so GradeLevel goes in as 19 and finds the last row.
inline std::string ToString(EClothParameter value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EClothParameterMembers);
}
// Hands on EnumParse's result, which callers need to check before they use value.
inline bool TryParse(std::string_view name, EClothParameter& value) {
    return Ecs::Keys::EnumParse(name, value, EClothParameterMembers);
}

} // namespace Storekeeper::Clothes
