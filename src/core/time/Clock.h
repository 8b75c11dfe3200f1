#pragma once

#include "platform/di/Injection.h"
#include "platform/engine/Time.h"

#include <cstdint>

namespace Ecs {

// The game clock: real time since start (it keeps running while paused) and UTC timestamps.
class IClock {
public:
    virtual ~IClock() = default;
    // Seconds of real time since the application started.
    virtual float Time() const = 0;
    // UTC now, Unix seconds.
    virtual std::int64_t Timestamp() const = 0;
    // UTC now, Unix milliseconds / 1000.
    virtual double RealtimeTimestamp() const = 0;
    // Duration plus Timestamp, in double precision, truncated toward zero.
    virtual std::int64_t GetTimestampWithOffset(float duration) const = 0;
    // Whole seconds from now until the timestamp, never below 0.
    virtual std::int32_t GetTimeOffset(std::int64_t timestamp) const = 0;
};

// What Clock keeps.
struct ClockNeeds {
    Platform::Engine::ITime& _time;
};

class Clock : public IClock, private Platform::Di::Keeps<ClockNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IClock>;

    using Keeps::Keeps;

    float Time() const override { return static_cast<float>(_time.RealtimeSinceStartup()); }
    std::int64_t Timestamp() const override { return _time.UtcNowSeconds(); }
    double RealtimeTimestamp() const override { return static_cast<double>(_time.UtcNowMilliseconds()) / 1000.0; }
    std::int64_t GetTimestampWithOffset(float duration) const override;
    std::int32_t GetTimeOffset(std::int64_t timestamp) const override;
};

} // namespace Ecs
