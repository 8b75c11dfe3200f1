#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Building {

// Whether a piece snaps onto a platform or against a wall.
enum class EMountType : std::int32_t {
    Platform = 0,
    Wall = 1,
};

// Its members by value and name, for texts and content tables.
inline constexpr Ecs::Keys::EnumMember EMountTypeMembers[] = {{0, "Platform"}, {1, "Wall"}};

// The member's name, or the number for a value no member has.
inline std::string ToString(EMountType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EMountTypeMembers);
}

} // namespace Ecs::Building
