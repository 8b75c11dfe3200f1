#pragma once

#include <cstdint>

namespace Platform::Tween {

// The named ease kinds, numbered as animation assets store them.
enum class EEase : std::int32_t {
    Unset = 0,
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
};

// The overshoot of the back eases that gives a 10% overshoot.
inline constexpr float DefaultBackOvershoot = 1.70158f;

// What an ease reads beside the time: the back overshoot, the number of flashes of the flash
// eases (rounded, at least one; an even count ends where it started), and the elastic period
// (0: the standard one).
struct EaseParameters {
    float overshoot = DefaultBackOvershoot;
    float period = 0.0f;
};

// The parameters an ease uses when none are given.
EaseParameters DefaultParameters(EEase ease);

// The eased fraction of t in 0..1 (clamped). Unset eases as Linear: the tween decides the default.
float Evaluate(EEase ease, float t, const EaseParameters& parameters);
inline float Evaluate(EEase ease, float t) { return Evaluate(ease, t, DefaultParameters(ease)); }

} // namespace Platform::Tween
