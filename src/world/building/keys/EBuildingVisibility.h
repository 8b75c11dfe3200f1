#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Building {

// Whether the construction panel lists a catalogue entry.
enum class EBuildingVisibility : std::int32_t {
    NotAvailable = 0,
    Visible = 1,
    Hidden = 2,
};

// Its members by value and name, for texts and content tables.
inline constexpr Ecs::Keys::EnumMember EBuildingVisibilityMembers[] = {
    {0, "NotAvailable"}, {1, "Visible"}, {2, "Hidden"}};

// The member's name, or the number for a value no member has.
inline std::string ToString(EBuildingVisibility value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EBuildingVisibilityMembers);
}

} // namespace Ecs::Building
