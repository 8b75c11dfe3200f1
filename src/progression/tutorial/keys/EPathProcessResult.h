#pragma once

#include <cstdint>

namespace Ecs::Duderos {

// The result of one run of a tutorial step.
enum class EPathProcessResult : std::int32_t {
    InProgress = 0,
    Success = 1,
    Failed = 2,
};

} // namespace Ecs::Duderos
