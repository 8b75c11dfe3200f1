/*
 * Defines the outcome that leads to a follow-up incident, with its text form.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Incidents {

// Which outcome a follow-up incident answers.
enum class ENextIncidentType : std::int32_t {
    // Numbered apart from EIncidentResult, where Success is 1, so never cast between them.
    Success = 0,
    Failed = 1,
};

inline constexpr Ecs::Keys::EnumMember ENextIncidentTypeMembers[] = {{0, "Success"}, {1, "Failed"}};

inline std::string ToString(ENextIncidentType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), ENextIncidentTypeMembers);
}

} // namespace Ecs::Incidents
