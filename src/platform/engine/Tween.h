#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/math/Quaternion.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Platform::Engine {

enum class EEase : std::uint8_t { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine };

float Evaluate(EEase ease, float t);
// Spherical interpolation the shorter way round.
Quaternion Slerp(const Quaternion& from, Quaternion to, float t);

// A minimal tween runner: values and local rotations moved over a duration with an ease, stepped
// once a frame (the frame loop's update) by scaled or unscaled time.
class TweenRunner {
public:
    using Id = std::uint64_t;

    explicit TweenRunner(const ITime& time) : _time(time) {}

    // setter receives the value every step, the end value last; onComplete follows it.
    Id Value(float from, float to, float duration, EEase ease, std::function<void(float)> setter,
             bool unscaledTime = false, std::function<void()> onComplete = {});
    // Turns the object's local rotation from its current one to target; stops if the object goes.
    Id LocalRotation(SceneObject& object, const Quaternion& target, float duration, EEase ease,
                     bool unscaledTime = false, std::function<void()> onComplete = {});

    // Stops a tween where it is, without completing it; false when it is not running.
    bool Kill(Id id);
    bool IsPlaying(Id id) const;
    std::size_t Count() const;

    void Step();

private:
    struct Running {
        Id id = 0;
        float duration = 0.0f;
        float elapsed = 0.0f;
        EEase ease = EEase::Linear;
        bool unscaled = false;
        bool killed = false;
        std::function<void(float)> apply; // eased progress 0..1
        std::function<bool()> alive;      // false stops the tween silently
        std::function<void()> onComplete;
    };

    Id Add(Running running);

    const ITime& _time;
    std::vector<std::unique_ptr<Running>> _tweens; // stable while callbacks add tweens
    Id _nextId = 1;
};

} // namespace Platform::Engine
