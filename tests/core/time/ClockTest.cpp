/*
 * Checks a clock built over a hand-driven engine time, covering timestamps shifted by a duration,
 * seconds left until a timestamp, and real time that runs on while scaled time stands still.
 */
#include "core/time/Clock.h"

#include "platform/engine/Time.h"

#include <gtest/gtest.h>

namespace {

struct ClockAt {
    Platform::Engine::EngineTime time;
    Ecs::Clock clock{time};
    explicit ClockAt(std::int64_t utcSeconds) { time.SetUtcMilliseconds(utcSeconds * 1000 + 250); }
};

TEST(Clock, TimestampOffsets) {
    ClockAt at(1000);
    struct Case {
        float duration;
        std::int64_t expected;
    } withOffset[] = {{2.9f, 1002}, {-2.9f, 997}, {0.0f, 1000}, {1e30f, INT64_MAX}};
    // The offset joins the whole second and the sum is rounded down, so 1000 + 2.9 gives 1002,
    // where 1000.25 + 2.9 would give 1003.
    for (const auto& c : withOffset) EXPECT_EQ(at.clock.GetTimestampWithOffset(c.duration), c.expected) << c.duration;

    struct OffsetCase {
        std::int64_t timestamp;
        std::int32_t expected;
    } offsets[] = {{990, 0}, {1000, 0}, {1060, 60}, {INT64_MAX, INT32_MAX}};
    for (const auto& c : offsets) EXPECT_EQ(at.clock.GetTimeOffset(c.timestamp), c.expected) << c.timestamp;
}

TEST(Clock, RealTimeKeepsRunningWhileScaledTimeStops) {
    ClockAt at(1000);
    at.time.TimeScale(0.0f);
    at.time.BeginFrame(0.5);
    at.time.BeginFrame(0.5);
    EXPECT_FLOAT_EQ(at.clock.Time(), 1.0f);
    EXPECT_DOUBLE_EQ(at.time.ScaledTimeSinceStart(), 0.0);
    EXPECT_EQ(at.clock.Timestamp(), 1001);
    EXPECT_DOUBLE_EQ(at.clock.RealtimeTimestamp(), 1001.25);
}

} // namespace
