/*
 * Numbers the kinds of container and converts them to and from text through one table that repeats
 * the enum's pairs.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Storekeeper {

// The kind of a container, and on an item the kind of the container that holds it; saves store the number.
enum class EContainerType : std::int32_t {
    // Since saves hold these numbers, renumbering or reusing one would give stored containers
    // another kind. A new kind can take 26, the next free value.
    None = 0,
    Fists = 1,
    MeleeWeapon = 2,
    RangedWeapon = 3,
    RangedAmmo = 4,
    Belt = 5,
    Spine = 6,
    Pockets = 7,
    Backpack = 8,
    Compound = 9,
    Cloth = 10,
    Chest = 11,
    Shelf = 12,
    Loot = 13,
    Corpse = 14,
    PlayerCorpse = 15,
    Station = 16,
    Advertise = 17,
    Resource = 18,
    Stash = 19,
    Virtual = 20,
    Lootbox = 21,
    EnemyLoot = 22,
    PetCloth = 23,
    Motorcycle = 24,
    Dropbox = 25,
};

// Pairs are matched by number and text, so a renamed member keeps its old text until its row is
// changed.
inline constexpr Ecs::Keys::EnumMember EContainerTypeMembers[] = {
    {0, "None"},        {1, "Fists"},   {2, "MeleeWeapon"}, {3, "RangedWeapon"},  {4, "RangedAmmo"}, {5, "Belt"},
    {6, "Spine"},       {7, "Pockets"}, {8, "Backpack"},    {9, "Compound"},      {10, "Cloth"},     {11, "Chest"},
    {12, "Shelf"},      {13, "Loot"},   {14, "Corpse"},     {15, "PlayerCorpse"}, {16, "Station"},   {17, "Advertise"},
    {18, "Resource"},   {19, "Stash"},  {20, "Virtual"},    {21, "Lootbox"},      {22, "EnemyLoot"}, {23, "PetCloth"},
    {24, "Motorcycle"}, {25, "Dropbox"}};

inline std::string ToString(EContainerType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EContainerTypeMembers);
}
// Reads names, not the stored numbers: "Chest" is the text for 11.
inline bool TryParse(std::string_view name, EContainerType& value) {
    return Ecs::Keys::EnumParse(name, value, EContainerTypeMembers);
}

} // namespace Ecs::Storekeeper
