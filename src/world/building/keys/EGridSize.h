#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Building {

// A snapping grid: Smallest 0.25, Small 0.5, Normal 1, Large 2, ExtraLarge 4 world units; Wall 1 on the wall lattice.
enum class EGridSize : std::int32_t {
    Smallest = 0,
    Small = 1,
    Normal = 2,
    Large = 3,
    ExtraLarge = 4,
    Wall = 5,
};

// Its members by value and name, for texts and content tables.
inline constexpr Ecs::Keys::EnumMember EGridSizeMembers[] = {{0, "Smallest"}, {1, "Small"},      {2, "Normal"},
                                                             {3, "Large"},    {4, "ExtraLarge"}, {5, "Wall"}};

// The member's name, or the number for a value no member has.
inline std::string ToString(EGridSize value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EGridSizeMembers);
}

} // namespace Ecs::Building
