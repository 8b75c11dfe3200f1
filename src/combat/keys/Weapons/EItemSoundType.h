/*
 * Numbers the sound families of items and converts them to and from their names, with one table
 * serving both directions.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Games::Weapons {

// The sound family of an item.
enum class EItemSoundType : std::int32_t {
    None = 0,
    Melee = 1,
    Range = 2,
    Spade = 3,
    Crowbar = 4,
    Axe = 5,
    Wirecutter = 6,
    Pickaxe = 7,
    CrazyWeapon = 8,
    Punch = 9,
    Cloth = 10,
    Chainsaw = 11,
    Bow = 12,
    Bear = 13,
    Boar = 14,
    Dog = 15,
    MachineGun = 16,
    ShotGun = 17,
    RifleShoot = 18,
};

// Spellings here are what the conversions work with, and they must follow the enum's numbers: 17
// stands beside "ShotGun", with a capital G.
inline constexpr Ecs::Keys::EnumMember EItemSoundTypeMembers[] = {
    {0, "None"},   {1, "Melee"},       {2, "Range"},    {3, "Spade"},       {4, "Crowbar"},
    {5, "Axe"},    {6, "Wirecutter"},  {7, "Pickaxe"},  {8, "CrazyWeapon"}, {9, "Punch"},
    {10, "Cloth"}, {11, "Chainsaw"},   {12, "Bow"},     {13, "Bear"},       {14, "Boar"},
    {15, "Dog"},   {16, "MachineGun"}, {17, "ShotGun"}, {18, "RifleShoot"}};

inline std::string ToString(EItemSoundType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EItemSoundTypeMembers);
}
// Returns the helper's verdict, which callers need to check before they use the value.
inline bool TryParse(std::string_view name, EItemSoundType& value) {
    return Ecs::Keys::EnumParse(name, value, EItemSoundTypeMembers);
}

} // namespace Ecs::Games::Weapons
