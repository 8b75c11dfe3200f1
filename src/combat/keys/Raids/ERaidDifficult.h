/*
 * Ranks raid difficulty from Friendly (0) up to Nightmare (6) and turns a rank into its name.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Raids {

// How hard a raid entry is.
enum class ERaidDifficult : std::int32_t {
    Friendly = 0,
    Tourist = 1,
    Easy = 2,
    Medium = 3,
    Hard = 4,
    Veteran = 5,
    Nightmare = 6,
};

// Must stay in step with the enum, since ToString knows a rank's name only from here.
inline constexpr Ecs::Keys::EnumMember ERaidDifficultMembers[] = {
    {0, "Friendly"}, {1, "Tourist"}, {2, "Easy"}, {3, "Medium"}, {4, "Hard"}, {5, "Veteran"}, {6, "Nightmare"}};

inline std::string ToString(ERaidDifficult value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), ERaidDifficultMembers);
}

} // namespace Ecs::Raids
