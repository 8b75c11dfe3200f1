/*
 * Gives each weapon animation set a fixed number and ties that number to its name for text
 * conversion both ways. ToString and TryParse hold no names themselves; both hand one shared
 * member table to the common enum text helpers.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Games {

// The weapon animation set in use.
enum class EWeaponAnimationType : std::int32_t {
    None = 0,
    Fists = 1,
    Blade = 2,
    BladeTwoHands = 3,
    Blunt = 4,
    BluntTwoHands = 5,
    Axe = 6,
    AxeTwoHands = 7,
    Pistol = 8,
    Shotgun = 9,
    Rifle = 10,
    EnemyCrazy = 11,
    EnemyMechanic = 12,
    EnemyFat = 13,
    Pickaxe = 14,
    WoodAxe = 15,
    Sniper = 16,
    Scorcher = 17,
    Soldier = 18,
    Bow = 19,
    Nest = 20,
    Boar = 21,
    Bear = 22,
    ZombieBoar = 23,
    ZombieBear = 24,
    Sheep = 25,
    Dog = 26,
    Turret = 27,
    Spitter = 28,
    Meat = 29,
    Boomer = 30,
    Predator = 31,
    Screamer = 32,
    Liquidator = 33,
};

// Repeats the enum by hand, number for number: a member added or renumbered above needs the same
// change here, because the conversions below see only this table.
inline constexpr Ecs::Keys::EnumMember EWeaponAnimationTypeMembers[] = {
    {0, "None"},          {1, "Fists"},       {2, "Blade"},          {3, "BladeTwoHands"}, {4, "Blunt"},
    {5, "BluntTwoHands"}, {6, "Axe"},         {7, "AxeTwoHands"},    {8, "Pistol"},        {9, "Shotgun"},
    {10, "Rifle"},        {11, "EnemyCrazy"}, {12, "EnemyMechanic"}, {13, "EnemyFat"},     {14, "Pickaxe"},
    {15, "WoodAxe"},      {16, "Sniper"},     {17, "Scorcher"},      {18, "Soldier"},      {19, "Bow"},
    {20, "Nest"},         {21, "Boar"},       {22, "Bear"},          {23, "ZombieBoar"},   {24, "ZombieBear"},
    {25, "Sheep"},        {26, "Dog"},        {27, "Turret"},        {28, "Spitter"},      {29, "Meat"},
    {30, "Boomer"},       {31, "Predator"},   {32, "Screamer"},      {33, "Liquidator"}};

// A scoped enum does not convert to an integer by itself, hence the cast: Axe goes in as 6, whose
// row reads "Axe".
inline std::string ToString(EWeaponAnimationType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EWeaponAnimationTypeMembers);
}
// The out parameter's type picks this overload among the TryParse functions of other enums.
inline bool TryParse(std::string_view name, EWeaponAnimationType& value) {
    return Ecs::Keys::EnumParse(name, value, EWeaponAnimationTypeMembers);
}

} // namespace Ecs::Games
