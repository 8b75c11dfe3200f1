#pragma once

#include <cstdint>

namespace RefillingItems {

// The refill state of one trade item; RefillingComponent calls it Entry.
struct RefillingEntry {
    std::int64_t Timestamp = 0;
    std::int32_t Remain = 0;
    float Progress = 0.0f;
    std::int32_t Quantity = 0;
    std::int32_t Maximum = 0;

    friend bool operator==(const RefillingEntry&, const RefillingEntry&) = default;
};

} // namespace RefillingItems
