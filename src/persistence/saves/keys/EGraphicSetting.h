/*
 * Numbers three quality levels and turns one into text through a hand-kept table, which needs a
 * new row with each new level.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Shared {

// Graphics quality of the options.
enum class EGraphicSetting : std::int32_t {
    Low = 0,
    Medium = 1,
    High = 2,
};

inline std::string ToString(EGraphicSetting value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "Low"}, {1, "Medium"}, {2, "High"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Shared
