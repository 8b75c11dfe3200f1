#pragma once

#include <cstdint>

namespace Ecs::Storekeeper {

enum class EStorageType : std::int32_t {
    Storage = 0,
    Inventory = 1,
};

} // namespace Ecs::Storekeeper
