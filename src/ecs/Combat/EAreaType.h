#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Combat {

// The shape of a damage area; each area filter accepts one.
enum class EAreaType : std::int32_t {
    Target = 0,
    Circle = 1,
    Box = 2,
    Cone = 3,
    TriangleList = 4,
};

inline constexpr Ecs::Keys::EnumMember EAreaTypeMembers[] = {
    {0, "Target"}, {1, "Circle"}, {2, "Box"}, {3, "Cone"}, {4, "TriangleList"}};

inline std::string ToString(EAreaType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EAreaTypeMembers);
}

} // namespace Ecs::Combat
