/*
 * Names a resource as a tree, an ore or none.
 */
#pragma once

#include <cstdint>

namespace Ecs::Structures {

enum class EResourceName : std::int32_t {
    None = 0,
    Tree = 1,
    Ore = 2,
};

} // namespace Ecs::Structures
