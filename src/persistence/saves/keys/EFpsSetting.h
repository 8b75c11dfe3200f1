#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Shared {

// The frame-rate choice of the options; the value is the frame rate.
enum class EFpsSetting : std::int32_t {
    Default = 30,
    High = 60,
};

inline std::string ToString(EFpsSetting value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{30, "Default"}, {60, "High"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Shared
