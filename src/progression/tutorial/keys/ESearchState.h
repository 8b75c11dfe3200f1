#pragma once

#include <cstdint>

namespace Ecs::Duderos::Tutorial {

// The states of the tutorial's loot search.
enum class ESearchState : std::int32_t {
    None = 0,
    SearchForContainer = 1,
    GotoToStructure = 2,
    Use = 3,
    CheckConditions = 4,
    Finish = 5,
    Wait = 6,
    TakeAll = 7,
};

} // namespace Ecs::Duderos::Tutorial
