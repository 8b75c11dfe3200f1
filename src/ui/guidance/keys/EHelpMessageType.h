#pragma once

#include <cstdint>

namespace Ecs::Shared {

// The one-time help messages.
enum class EHelpMessageType : std::int32_t {
    Raids = 0,
    Radio = 1,
    Burglar = 2,
    Nests = 3,
    Convoy = 4,
    Pet = 5,
    StealthAttack = 6,
};

} // namespace Ecs::Shared
