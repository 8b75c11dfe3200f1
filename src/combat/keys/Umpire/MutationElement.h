#pragma once

#include "combat/keys/Umpire/MutationId.h"

#include <cstdint>

namespace Ecs::Shared {

// A mutation of the player with its level.
struct MutationElement {
    Ecs::Umpire::MutationId Name;
    std::int32_t Level = 0;

    friend bool operator==(const MutationElement&, const MutationElement&) = default;
};

} // namespace Ecs::Shared
