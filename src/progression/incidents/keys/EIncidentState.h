/*
 * Defines the states an incident moves through and their text form. Listeners compare a current
 * and a previous state, so the same state can mean different things: InProgress after Started is a
 * first arrival, after Dropped a return.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Incidents {

// The lifecycle of an incident.
enum class EIncidentState : std::int32_t {
    None = 0,
    Started = 1,
    InProgress = 2,
    Success = 3,
    Failed = 4,
    Cooldown = 5,
    Dropped = 6,
    Skipped = 7,
};

inline constexpr Ecs::Keys::EnumMember EIncidentStateMembers[] = {{0, "None"},    {1, "Started"}, {2, "InProgress"},
                                                                  {3, "Success"}, {4, "Failed"},  {5, "Cooldown"},
                                                                  {6, "Dropped"}, {7, "Skipped"}};

inline std::string ToString(EIncidentState value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EIncidentStateMembers);
}

} // namespace Ecs::Incidents
