/*
 * Numbers the grades and turns them into text; this enum has no conversion back from text.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Zelk::Storekeeper {

// The grade of an item or a loot crate.
enum class EGrade : std::int32_t {
    // Zero means no grade, so a value-initialised grade is None and the named grades start at 1.
    None = 0,
    Common = 1,
    Uncommon = 2,
    Rare = 3,
    Epic = 4,
    Legendary = 5,
    Mythical = 6,
    Mathematical = 7,
    Chemical = 8,
    Astronomical = 9,
};

inline constexpr Ecs::Keys::EnumMember EGradeMembers[] = {
    {0, "None"},      {1, "Common"},   {2, "Uncommon"},     {3, "Rare"},     {4, "Epic"},
    {5, "Legendary"}, {6, "Mythical"}, {7, "Mathematical"}, {8, "Chemical"}, {9, "Astronomical"}};

inline std::string ToString(EGrade value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EGradeMembers);
}

} // namespace Zelk::Storekeeper
