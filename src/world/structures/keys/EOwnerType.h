/*
 * Tells which of three kinds of owner is meant.
 */
#pragma once

#include <cstdint>

namespace Ecs::Structures {

enum class EOwnerType : std::int32_t {
    Structure = 0,
    Game = 1,
    View = 2,
};

} // namespace Ecs::Structures
