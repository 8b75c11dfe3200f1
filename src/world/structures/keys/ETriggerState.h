#pragma once

// Least stand-in: the trigger listeners of structures need this type now; its subsystem completes it.

#include <cstdint>

namespace Ecs::Structures {

// Whether a creature came into a trigger or left it.
enum class ETriggerState : std::int32_t {
    Enter = 0,
    Exit = 1,
};

} // namespace Ecs::Structures
