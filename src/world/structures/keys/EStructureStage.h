#pragma once

#include <cstdint>

namespace Ecs::Structures {

// The stage of a chest station.
enum class EStructureStage : std::int32_t {
    Default = 0,
    Vip = 1,
};

} // namespace Ecs::Structures
