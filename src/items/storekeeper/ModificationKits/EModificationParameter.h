#pragma once

#include <cstdint>

namespace Storekeeper::ModificationKits {

// What a modification kit changes on an item.
enum class EModificationParameter : std::int32_t {
    None = 0,
    Durability = 1,
};

} // namespace Storekeeper::ModificationKits
