#pragma once

#include <cstdint>

namespace Ecs::Umpire {

// Regular damage is reduced by defense; true damage is not.
enum class EDamageType : std::int32_t {
    Regular = 0,
    True = 1,
};

} // namespace Ecs::Umpire
