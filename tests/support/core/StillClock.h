#pragma once

#include "core/time/Clock.h"

#include <cstdint>

namespace CoreTests {

// The game clock standing still at a timestamp the test sets.
class StillClock final : public Ecs::IClock {
public:
    float Time() const override { return 0.0f; }
    std::int64_t Timestamp() const override { return now; }
    double RealtimeTimestamp() const override { return static_cast<double>(now); }
    std::int64_t GetTimestampWithOffset(float duration) const override {
        return now + static_cast<std::int64_t>(duration);
    }
    std::int32_t GetTimeOffset(std::int64_t) const override { return 0; }
    std::int64_t now = 1'700'000'000;
};

} // namespace CoreTests
