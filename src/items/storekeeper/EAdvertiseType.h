#pragma once

// Least stand-in: the Structure components need this type now; the items subsystem completes it.

#include <cstdint>

namespace Ecs::Storekeeper {

// The kind of advert reward tied to a container.
enum class EAdvertiseType : std::int32_t {
    Chest = 0,
    AdditionalLoot = 1,
};

} // namespace Ecs::Storekeeper
