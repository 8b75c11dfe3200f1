/*
 * Defines the reason for an incident's end and its text form, looked up by number.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Incidents {

// Why an incident ended as it did.
enum class EIncidentResultType : std::int32_t {
    None = 0,
    Time = 1,
    Exit = 2,
    Death = 3,
    FailedCondition = 4,
};

// Must match the enum: a value added there needs its own pair here for its name.
inline constexpr Ecs::Keys::EnumMember EIncidentResultTypeMembers[] = {
    {0, "None"}, {1, "Time"}, {2, "Exit"}, {3, "Death"}, {4, "FailedCondition"}};

inline std::string ToString(EIncidentResultType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EIncidentResultTypeMembers);
}

} // namespace Ecs::Incidents
