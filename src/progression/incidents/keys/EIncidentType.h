#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Incidents {

// The kinds of world event: a nest to clear, a convoy to escort, mutants attacking the base.
enum class EIncidentType : std::int32_t {
    Nest = 0,
    Escort = 1,
    MutantAttack = 2,
};

inline constexpr Ecs::Keys::EnumMember EIncidentTypeMembers[] = {{0, "Nest"}, {1, "Escort"}, {2, "MutantAttack"}};

inline std::string ToString(EIncidentType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EIncidentTypeMembers);
}

} // namespace Ecs::Incidents
