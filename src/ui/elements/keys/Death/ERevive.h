#pragma once

#include <cstdint>

namespace Ecs::Death {

// The revive a death offers.
enum class ERevive : std::int32_t {
    Free = 0,
    Ads = 1,
    Paid = 2,
    ReviveKit = 3,
};

} // namespace Ecs::Death
