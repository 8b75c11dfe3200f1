#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Building {

// The verdict of a site or cost check on the selected piece.
enum class EBuildingFailingReason : std::int32_t {
    Success = 0,
    FailedDueNotCheckedYet = 1,
    FailedDuePosition = 2,
    FailedDueCollision = 3,
    FailedDuePlacement = 4,
    FailedDueTheResources = 5,
    FailedDuePlayerLevel = 6,
    FailedDueLimit = 7,
    FailedDueDestroying = 8,
    FailedDueQuest = 9,
};

// Its members by value and name, for texts and content tables.
inline constexpr Ecs::Keys::EnumMember EBuildingFailingReasonMembers[] = {{0, "Success"},
                                                                          {1, "FailedDueNotCheckedYet"},
                                                                          {2, "FailedDuePosition"},
                                                                          {3, "FailedDueCollision"},
                                                                          {4, "FailedDuePlacement"},
                                                                          {5, "FailedDueTheResources"},
                                                                          {6, "FailedDuePlayerLevel"},
                                                                          {7, "FailedDueLimit"},
                                                                          {8, "FailedDueDestroying"},
                                                                          {9, "FailedDueQuest"}};

// The member's name, or the number for a value no member has.
inline std::string ToString(EBuildingFailingReason value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EBuildingFailingReasonMembers);
}

} // namespace Ecs::Building
