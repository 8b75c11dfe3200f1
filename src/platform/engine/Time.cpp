/*
 * Keeps the engine's clocks by adding up the deltas its caller passes in. BeginFrame advances the
 * scaled, unscaled and real clocks and fills the accumulator that TakeFixedSteps then drains, so
 * it comes first in a frame.
 */
#include "platform/engine/Time.h"

#include "platform/core/Exception.h"

#include <cmath>
#include <string>

namespace Platform::Engine {

void EngineTime::TimeScale(float value) {
    if (!std::isfinite(value) || value < 0.0f) {
        throw Exception("[EngineTime] Time scale must be a finite value >= 0, got " + std::to_string(value));
    }
    _timeScale = value;
}

std::int64_t EngineTime::UtcNowSeconds() const {
    // Floor division so times before 1970 still round towards the past.
    std::int64_t seconds = _utcMilliseconds / 1000;
    // Integer division cuts towards zero: -1500 ms gives -1 with remainder -500, and the decrement
    // makes it -2.
    if (_utcMilliseconds % 1000 < 0) --seconds;
    return seconds;
}

void EngineTime::FixedDeltaTime(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        throw Exception("[EngineTime] Fixed delta time must be > 0, got " + std::to_string(seconds));
    }
    _fixedDeltaTime = seconds;
}

void EngineTime::BeginFrame(double unscaledDeltaSeconds) {
    // A bad delta becomes a frame of zero length, which is still counted.
    if (!std::isfinite(unscaledDeltaSeconds) || unscaledDeltaSeconds < 0.0) unscaledDeltaSeconds = 0.0;
    ++_frameCount;
    _unscaledDeltaTime = static_cast<float>(unscaledDeltaSeconds);
    _deltaTime = static_cast<float>(unscaledDeltaSeconds * _timeScale);
    _unscaledTime += unscaledDeltaSeconds;
    _scaledTime += unscaledDeltaSeconds * _timeScale;
    _fixedAccumulator += unscaledDeltaSeconds * _timeScale;
    AdvanceRealtime(unscaledDeltaSeconds);
}

void EngineTime::AdvanceRealtime(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) return;
    _realtime.Store(_realtime.Load() + seconds);
    // Whole milliseconds go to UTC and the fraction waits: two steps of 16.7 ms add 16, then 17,
    // and carry 0.4.
    const double milliseconds = seconds * 1000.0 + _utcRemainder;
    const double whole = std::floor(milliseconds);
    _utcRemainder = milliseconds - whole;
    _utcMilliseconds += static_cast<std::int64_t>(whole);
}

int EngineTime::TakeFixedSteps() {
    // A tiny tolerance keeps steps that are exact multiples (0.1 = 5 x 0.02) from losing one to rounding.
    const double step = _fixedDeltaTime;
    int steps = 0;
    while (_fixedAccumulator + 1e-9 >= step && steps < MaxFixedStepsPerFrame) {
        _fixedAccumulator -= step;
        ++steps;
    }
    // At the cap, a backlog of a full step or more is dropped: with 0.02 s steps, 0.5 s runs 8 and
    // discards the other 0.34 s.
    if (steps == MaxFixedStepsPerFrame && _fixedAccumulator >= step) _fixedAccumulator = 0.0;
    // The tolerance can let the last subtraction end just below zero.
    if (_fixedAccumulator < 0.0) _fixedAccumulator = 0.0;
    return steps;
}

} // namespace Platform::Engine
