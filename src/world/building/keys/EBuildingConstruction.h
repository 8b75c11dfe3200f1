#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Building {

// How a piece is built: platforms and walls take part in the support rules; Earth marks the fixed ground.
enum class EBuildingConstruction : std::int32_t {
    Undefined = 0,
    Platform = 1,
    Wall = 2,
    Door = 3,
    Window = 4,
    Stairs = 5,
    Earth = 6,
};

// Its members by value and name, for texts and content tables.
inline constexpr Ecs::Keys::EnumMember EBuildingConstructionMembers[] = {
    {0, "Undefined"}, {1, "Platform"}, {2, "Wall"}, {3, "Door"}, {4, "Window"}, {5, "Stairs"}, {6, "Earth"}};

// The member's name, or the number for a value no member has.
inline std::string ToString(EBuildingConstruction value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EBuildingConstructionMembers);
}

} // namespace Ecs::Building
