#pragma once

#include "platform/tween/AnimationCurve.h"

#include <cstdint>

namespace Platform::Engine {
class ITime;
}

namespace Ecs::WorldCanvas {

// One float eased from From to To along Curve in real time, so it runs on while the game is
// paused. Its owner sets it up in code, calls Play, then Update once a frame and applies the value.
class MiniTween {
public:
    // Shorter plays would jump in one frame; dividing by nothing is ruled out too.
    static constexpr float MinDuration = 0.02f;

    // The real time it reads: the engine's, which lives for the whole run.
    explicit MiniTween(const Platform::Engine::ITime& time);

    float From = 0.0f;
    float To = 1.0f;
    // Weight over the elapsed fraction; its value is taken within 0..1.
    Platform::Tween::AnimationCurve Curve = Platform::Tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // -1 replays without end; a positive count replays that many more times.
    std::int32_t Loops = 0;

    float Duration() const { return _duration; }
    // Anything below MinDuration (not-a-number too) becomes MinDuration.
    void Duration(float seconds);
    // The last value computed.
    float Current() const { return _current; }
    bool IsComplete() const { return _isComplete; }

    // Starts a play now when the last one had ended; a running play keeps its start.
    void Play();
    // Starts a play now, also while one runs (a fade turned back halfway).
    void Restart();
    // Update at the current real time.
    float Update();
    // Advances to time (real seconds since start) and returns the value. A completed play replays
    // while loops remain, else keeps its last value.
    float Update(double time);

private:
    const Platform::Engine::ITime& _time;
    // Real time is kept in double, so a play late in a long session is timed as exactly as an early one.
    double _timestamp = 0.0;
    float _duration = MinDuration;
    float _current = 0.0f;
    bool _isComplete = true;
};

} // namespace Ecs::WorldCanvas
