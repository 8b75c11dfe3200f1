/*
 * Defines the tool kinds as numbers and converts them to and from their names through one table
 * that ToString and TryParse share.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Storekeeper::Tools {

// The kind of a tool row, and the tool an action needs.
enum class EToolType : std::int32_t {
    // Zero, so a value-initialised EToolType means no tool.
    None = 0,
    Picklock = 1,
    Spade = 2,
    Crowbar = 3,
    Axe = 4,
    Wirecutter = 5,
    FishingRod = 6,
    Pickaxe = 7,
    Canister = 8,
};

// Repeats the enum's numbers and names by hand; a new tool has to be added in both places.
inline constexpr Ecs::Keys::EnumMember EToolTypeMembers[] = {{0, "None"},       {1, "Picklock"}, {2, "Spade"},
                                                             {3, "Crowbar"},    {4, "Axe"},      {5, "Wirecutter"},
                                                             {6, "FishingRod"}, {7, "Pickaxe"},  {8, "Canister"}};

inline std::string ToString(EToolType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EToolTypeMembers);
}
inline bool TryParse(std::string_view name, EToolType& value) {
    return Ecs::Keys::EnumParse(name, value, EToolTypeMembers);
}

} // namespace Storekeeper::Tools
