#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Games {

// The order in which waypoints are walked.
enum class EWaypointType : std::int32_t {
    Loop = 0,
    PingPong = 1,
    Once = 2,
};

inline std::string ToString(EWaypointType value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "Loop"}, {1, "PingPong"}, {2, "Once"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Games
