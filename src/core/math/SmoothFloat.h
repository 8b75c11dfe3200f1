#pragma once

#include "platform/engine/Time.h"

namespace Zelk::Extensions {

// A value that glides to its target over Duration seconds of real time (unaffected by pause and
// time scale). A new target during a glide starts from the in-between value.
class SmoothFloat {
public:
    explicit SmoothFloat(const Platform::Engine::ITime& time);
    SmoothFloat(const Platform::Engine::ITime& time, float duration);
    SmoothFloat(const Platform::Engine::ITime& time, float min, float max);
    SmoothFloat(const Platform::Engine::ITime& time, float min, float max, float duration);

    float Value() const;
    // The target, clamped to [Min, Max].
    void Value(float value);

    float Min = 0.0f;
    float Max = 1.0f;
    float Duration = 1.0f;

private:
    float Now() const;

    const Platform::Engine::ITime* _time;
    float _lastChanged = 0.0f;
    float _lastValue = 0.0f;
    float _targetValue = 0.0f;
};

} // namespace Zelk::Extensions
