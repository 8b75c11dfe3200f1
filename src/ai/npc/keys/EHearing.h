#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Games {

// How a creature's hearing falls off with distance.
enum class EHearing : std::int32_t {
    Linear = 0,
    Log = 1,
    Exp = 2,
};

inline std::string ToString(EHearing value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "Linear"}, {1, "Log"}, {2, "Exp"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Games
