#pragma once

#include <cstdint>

namespace Ecs::Storekeeper {

// Which way take-all and toss may use one of the player's own containers; a container without the
// component counts as Default.
enum class ETossSelfMode : std::int32_t {
    Default = 0,
    ReceiveOnly = 1,
    SendOnly = 2,
};

} // namespace Ecs::Storekeeper
