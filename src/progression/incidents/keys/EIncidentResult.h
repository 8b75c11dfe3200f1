/*
 * Defines an incident's outcome and turns it into text through a table of number and name pairs.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Incidents {

// How an incident ended.
enum class EIncidentResult : std::int32_t {
    None = 0,
    Success = 1,
    Failed = 2,
};

// Repeats the enum's numbers by hand, so change both together.
inline constexpr Ecs::Keys::EnumMember EIncidentResultMembers[] = {{0, "None"}, {1, "Success"}, {2, "Failed"}};

inline std::string ToString(EIncidentResult value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EIncidentResultMembers);
}

} // namespace Ecs::Incidents
