#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Incidents {

// How hard a quest an incident gives is.
enum class EIncidentQuestDifficulty : std::int32_t {
    Easy = 0,
    Medium = 1,
    Hard = 2,
};

inline constexpr Ecs::Keys::EnumMember EIncidentQuestDifficultyMembers[] = {{0, "Easy"}, {1, "Medium"}, {2, "Hard"}};

inline std::string ToString(EIncidentQuestDifficulty value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EIncidentQuestDifficultyMembers);
}

} // namespace Ecs::Incidents
