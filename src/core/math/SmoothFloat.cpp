/*
 * Works the value out on each read from a stored start, target and start time, so nothing has to
 * tick it. Setting a target makes the current value the new start.
 */
#include "core/math/SmoothFloat.h"

#include "core/math/ScalarMath.h"

#include <cmath>

namespace Zelk::Extensions {

SmoothFloat::SmoothFloat(const Platform::Engine::ITime& time) : _time(&time) {}
SmoothFloat::SmoothFloat(const Platform::Engine::ITime& time, float duration) : Duration(duration), _time(&time) {}
SmoothFloat::SmoothFloat(const Platform::Engine::ITime& time, float min, float max)
    : Min(min), Max(max), _time(&time) {}
SmoothFloat::SmoothFloat(const Platform::Engine::ITime& time, float min, float max, float duration)
    : Min(min), Max(max), Duration(duration), _time(&time) {}

float SmoothFloat::Now() const { return static_cast<float>(_time->RealtimeSinceStartup()); }

float SmoothFloat::Value() const {
    const float t = (Now() - _lastChanged) / Duration;
    // A zero duration gives an infinite or undefined t: the glide is over at once.
    if (std::isnan(t)) return _targetValue;
    if (t < 0.0f) return _lastValue;
    if (t > 0.999f) return _targetValue;
    return FloatExtension::Lerp(_lastValue, _targetValue, t);
}

void SmoothFloat::Value(float value) {
    // Value() reads _lastChanged and _targetValue, so it has to run before they are replaced;
    // halfway from 0 to 1 the new glide starts at 0.5.
    _lastValue = Value();
    _lastChanged = Now();
    _targetValue = value < Min ? Min : (value > Max ? Max : value);
}

} // namespace Zelk::Extensions
