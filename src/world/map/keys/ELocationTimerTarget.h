#pragma once

// Least stand-in: the Map components need this type now; the world map completes it.

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Maps {

// What a location's timer does when it ends; only Reset acts.
enum class ELocationTimerTarget : std::int32_t {
    None = 0,
    Lock = 1,
    Unlock = 2,
    Reset = 3,
};

inline std::string ToString(ELocationTimerTarget value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "None"}, {1, "Lock"}, {2, "Unlock"}, {3, "Reset"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Maps
