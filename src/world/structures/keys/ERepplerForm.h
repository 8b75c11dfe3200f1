#pragma once

// Least stand-in: the Structure components need this type now; its subsystem completes it.

#include <cstdint>

namespace Ecs::Structures {

// The shape of a zone that pushes creatures out.
enum class ERepplerForm : std::int32_t {
    Line = 0,
    Box = 1,
    Circle = 2,
};

} // namespace Ecs::Structures
