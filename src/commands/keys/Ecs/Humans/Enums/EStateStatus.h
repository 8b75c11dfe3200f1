#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Humans::Enums {

// The status of a requested animation or state.
enum class EStateStatus : std::int32_t {
    Idle = 0,
    Running = 1,
    Success = 2,
    Failure = 3,
};

inline std::string ToString(EStateStatus value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "Idle"}, {1, "Running"}, {2, "Success"}, {3, "Failure"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Humans::Enums
