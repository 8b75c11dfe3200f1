/*
 * Answers time queries from three stored values, so time stands still until a test calls a setter.
 * The frame delta and the real time are independent: setting one does not advance the other.
 */
#pragma once

#include "platform/engine/Time.h"

#include <cstdint>

namespace CoreTests {

// Engine time that a test sets by hand: the scaled frame delta and the real time since start.
class ManualTime final : public Platform::Engine::ITime {
public:
    // Scaled on each read, so the order of the setters does not matter: a delta of 0.5 at scale
    // 0.5 gives 0.25, and scale 0 gives 0.
    float DeltaTime() const override { return _delta * _scale; }
    float UnscaledDeltaTime() const override { return _delta; }
    float FixedDeltaTime() const override { return 0.02f; }
    float TimeScale() const override { return _scale; }
    void TimeScale(float value) override { _scale = value; }
    std::int64_t FrameCount() const override { return 0; }
    double ScaledTimeSinceStart() const override { return 0.0; }
    double UnscaledTimeSinceStart() const override { return 0.0; }
    double RealtimeSinceStartup() const override { return _now; }
    std::int64_t UtcNowSeconds() const override { return 0; }
    std::int64_t UtcNowMilliseconds() const override { return 0; }

    void SetRealtimeSinceStartup(double seconds) { _now = seconds; }
    void SetUnscaledDelta(float seconds) { _delta = seconds; }

private:
    double _now = 0.0;
    float _delta = 0.0f;
    float _scale = 1.0f;
};

} // namespace CoreTests
