/*
 * Moves engine time on by one frame, either paced by the machine's steady clock or by a constant
 * step. The real clock measures from one frame start to the next, while the headless one ignores
 * the target rate.
 */
#include "platform/engine/FrameClock.h"

#include "platform/core/Exception.h"

#include <cmath>
#include <string>
#include <thread>

namespace Platform::Engine {

RealFrameClock::RealFrameClock() : _start(Clock::now()), _lastFrame(_start) {}

void RealFrameClock::NextFrame(EngineTime& time, int targetFrameRate) {
    auto now = Clock::now();
    if (!_first && targetFrameRate > 0) {
        // At a target of 50 the period is 20 ms: a call 12 ms after the last frame start sleeps
        // about 8 ms, one after 25 ms goes straight on.
        const auto period =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
        const auto deadline = _lastFrame + period;
        if (now < deadline) {
            std::this_thread::sleep_until(deadline);
            // Read again so that the delta includes the sleep and any late wake-up.
            now = Clock::now();
        }
    }
    const double delta = _first ? 0.0 : std::chrono::duration<double>(now - _lastFrame).count();
    _first = false;
    _lastFrame = now;
    time.BeginFrame(delta);
    // Real time and UTC come from the machine, not from the sum of deltas.
    time.SetRealtimeSinceStartup(std::chrono::duration<double>(now - _start).count());
    const auto utc = std::chrono::system_clock::now().time_since_epoch();
    time.SetUtcMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(utc).count());
}

HeadlessFrameClock::HeadlessFrameClock(double stepSeconds) : _step(stepSeconds) {
    // NaN passes a <= 0 test, so the finite check has to catch it.
    if (!std::isfinite(stepSeconds) || stepSeconds <= 0.0) {
        throw Exception("[HeadlessFrameClock] Frame step must be > 0, got " + std::to_string(stepSeconds));
    }
}

void HeadlessFrameClock::NextFrame(EngineTime& time, int /*targetFrameRate*/) { time.BeginFrame(_step); }

} // namespace Platform::Engine
