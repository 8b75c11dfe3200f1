/*
 * Numbers the fist rig choices and names them; zero means neither.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Games {

// Which fist rig is active.
enum class EIKFists : std::int32_t {
    None = 0,
    Left = 1,
    Right = 2,
};

// The rows must match the enum's numbers, which are written out again here: 2 gives "Right".
inline std::string ToString(EIKFists value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "None"}, {1, "Left"}, {2, "Right"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Games
