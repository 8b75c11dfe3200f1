#pragma once

#include <cstdint>

namespace Zelk::Storekeeper {

// The side of a take-all transfer.
enum class ETossSide : std::int32_t {
    Self = 0,
    Other = 1,
};

} // namespace Zelk::Storekeeper
