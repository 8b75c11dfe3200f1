#pragma once

#include <cstdint>

namespace Ecs::Incidents {

// The kinds of world event: a nest to clear, a convoy to escort, mutants attacking the base.
enum class EIncidentType : std::int32_t {
    Nest = 0,
    Escort = 1,
    MutantAttack = 2,
};

} // namespace Ecs::Incidents
