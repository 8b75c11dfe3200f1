#pragma once

#include <cstdint>

namespace Ecs::Structures {

// What a spawner's lock follows: the structure's operate bits or its signal.
enum class ELockSpawnNpcType : std::int32_t {
    Operate = 0,
    Signal = 1,
};

} // namespace Ecs::Structures
