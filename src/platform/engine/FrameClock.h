#pragma once

#include "platform/engine/Time.h"

#include <chrono>
#include <cstdint>

namespace Platform::Engine {

// Decides how long a frame lasts and moves the engine time to the next frame.
class IFrameClock {
public:
    virtual ~IFrameClock() = default;

    // Starts the next frame; a target frame rate of 0 or less means "as fast as possible".
    virtual void NextFrame(EngineTime& time, int targetFrameRate) = 0;
};

// Paced to the target frame rate on the machine's clocks: the main job played by a person.
class RealFrameClock final : public IFrameClock {
public:
    RealFrameClock();
    void NextFrame(EngineTime& time, int targetFrameRate) override;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _start;
    Clock::time_point _lastFrame;
    bool _first = true;
};

// A fixed step per frame, as fast as possible: every clock (scaled, unscaled, real time and UTC)
// moves by exactly that step, so waits of seconds pass in tests without sleeping.
class HeadlessFrameClock final : public IFrameClock {
public:
    static constexpr double DefaultStepSeconds = 1.0 / 60.0;

    explicit HeadlessFrameClock(double stepSeconds = DefaultStepSeconds);
    void NextFrame(EngineTime& time, int targetFrameRate) override;

    double StepSeconds() const { return _step; }

private:
    double _step;
};

} // namespace Platform::Engine
