#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Building {

// The kind of a piece's run-time mesh.
enum class EBuildingDynamicMeshType : std::int32_t {
    Wall = 0,
    Window = 1,
    Door = 2,
    Platform = 3,
};

// Its members by value and name, for texts and content tables.
inline constexpr Ecs::Keys::EnumMember EBuildingDynamicMeshTypeMembers[] = {
    {0, "Wall"}, {1, "Window"}, {2, "Door"}, {3, "Platform"}};

// The member's name, or the number for a value no member has.
inline std::string ToString(EBuildingDynamicMeshType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EBuildingDynamicMeshTypeMembers);
}

} // namespace Ecs::Building
