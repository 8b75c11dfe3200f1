#include "ui/hud/worldcanvas/tweens/MiniTween.h"

#include "platform/engine/Time.h"

namespace Ecs::WorldCanvas {

namespace {

float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

} // namespace

MiniTween::MiniTween(const Platform::Engine::ITime& time) : _time(time) {}

void MiniTween::Duration(float seconds) { _duration = seconds >= MinDuration ? seconds : MinDuration; }

void MiniTween::Restart() {
    _timestamp = _time.RealtimeSinceStartup();
    _isComplete = false;
}

void MiniTween::Play() {
    if (_isComplete) Restart();
}

float MiniTween::Update() { return Update(_time.RealtimeSinceStartup()); }

float MiniTween::Update(double time) {
    if (_isComplete) {
        if (Loops == -1) {
            Restart();
        } else if (Loops > 0) {
            --Loops;
            Restart();
        } else {
            return _current;
        }
    }
    // Elapsed and duration compare in the same precision, so a play of 0.2 s ends 0.2 s after it
    // started even where the clock's doubles sum to a hair less.
    const float elapsed = static_cast<float>(time - _timestamp);
    const float weight = Clamp01(Curve.Evaluate(elapsed / _duration));
    _current = From + (To - From) * weight;
    if (elapsed >= _duration) _isComplete = true;
    return _current;
}

} // namespace Ecs::WorldCanvas
