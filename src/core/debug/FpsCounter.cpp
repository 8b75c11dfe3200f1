/*
 * Counts every tick into a window and publishes a new rate only when that window runs out.
 */
#include "core/debug/FpsCounter.h"

#include "platform/engine/Time.h"

namespace Zelk::Debugging {

void FpsCounter::Tick() {
    Refresh(_time.UnscaledDeltaTime());
    Evaluate();
}

void FpsCounter::Refresh(float dt) {
    ++_frames;
    _accumulator += dt;
    _timeLeft -= dt;
}

void FpsCounter::Evaluate() {
    if (_timeLeft > 0.0f) return;
    _currentFps = _accumulator > 0.0f ? static_cast<float>(_frames) / _accumulator : -1.0f;
    _frames = 0;
    _accumulator = 0.0f;
    // Added, not assigned: a window that ended at -0.02 is followed by one of 0.98.
    _timeLeft += 1.0f;
}

void FpsCounter::Reset() {
    _currentFps = 0.0f;
    _frames = 0;
    _accumulator = 0.0f;
    _timeLeft = 0.0f;
}

} // namespace Zelk::Debugging
