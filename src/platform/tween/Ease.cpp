/*
 * Maps a fraction of time to an eased fraction, one formula per ease kind. Evaluate clamps the
 * time, then picks the formula by kind; the bounce, power and flash families share the helpers
 * above it. The overshoot parameter has two uses: it is the strength of the back eases and the
 * flash count of the flash eases, and DefaultParameters supplies a fitting value for each. In the
 * in-out kinds both halves meet at 0.5 when t is 0.5.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform::Tween {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Four parabolas with the same curvature, each shifted so that it meets its neighbour at 1. Since
// n equals d * d, the first reaches 1 at t = 1 / d; the second starts and ends half a unit of 1 /
// d from its centre, giving 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Power(float t, int exponent) {
    float result = 1.0f;
    for (int i = 0; i < exponent; ++i) result *= t;
    return result;
}

float InPower(float t, int exponent) { return Power(t, exponent); }
float OutPower(float t, int exponent) { return 1.0f - Power(1.0f - t, exponent); }
float InOutPower(float t, int exponent) {
    // The factor scales the first half to end at 0.5. For exponent 2, t = 0.25 gives 2 * 0.0625 =
    // 0.125, mirrored by 0.875 at t = 0.75.
    if (t < 0.5f) return Power(2.0f, exponent - 1) * Power(t, exponent);
    return 1.0f - Power(-2.0f * t + 2.0f, exponent) / 2.0f;
}

// Flashes: the value runs to the end and back as many times as there are flashes, each run eased
// by the in, out or in-out quadratic of its family.
float FlashCurve(float t, float flashes, int family) {
    const int count = std::max(1, static_cast<int>(std::lround(flashes)));
    if (t >= 1.0f) return count % 2 == 1 ? 1.0f : 0.0f;
    // The whole part numbers the run and the rest is the progress within it. With two flashes, t =
    // 0.75 gives run 1 at 0.5; family 1 eases that to 0.25, and the odd run returns 1 - 0.25 =
    // 0.75.
    const float scaled = t * static_cast<float>(count);
    const int segment = static_cast<int>(scaled);
    float u = scaled - static_cast<float>(segment);
    switch (family) {
    case 1:
        u = InPower(u, 2);
        break;
    case 2:
        u = OutPower(u, 2);
        break;
    case 3:
        u = InOutPower(u, 2);
        break;
    default:
        break;
    }
    return segment % 2 == 0 ? u : 1.0f - u;
}

float ElasticPeriod(float period, float standard) { return period > 0.0f ? period : standard; }

} // namespace

EaseParameters DefaultParameters(EEase ease) {
    switch (ease) {
    case EEase::Flash:
    case EEase::InFlash:
    case EEase::OutFlash:
    case EEase::InOutFlash:
        // One flash runs to the end and stays there. The back overshoot in this slot would round
        // to two flashes and finish at 0.
        return {1.0f, 0.0f};
    default:
        return {DefaultBackOvershoot, 0.0f};
    }
}

float Evaluate(EEase ease, float t, const EaseParameters& parameters) {
    // The circular eases rely on this clamp: beyond 0..1 their square roots could get a negative
    // argument.
    t = std::clamp(t, 0.0f, 1.0f);
    const float s = parameters.overshoot;
    switch (ease) {
    case EEase::Unset:
    case EEase::Linear:
        return t;
    case EEase::InSine:
        return 1.0f - std::cos(t * Pi / 2.0f);
    case EEase::OutSine:
        return std::sin(t * Pi / 2.0f);
    case EEase::InOutSine:
        return -(std::cos(Pi * t) - 1.0f) / 2.0f;
    case EEase::InQuad:
        return InPower(t, 2);
    case EEase::OutQuad:
        return OutPower(t, 2);
    case EEase::InOutQuad:
        return InOutPower(t, 2);
    case EEase::InCubic:
        return InPower(t, 3);
    case EEase::OutCubic:
        return OutPower(t, 3);
    case EEase::InOutCubic:
        return InOutPower(t, 3);
    case EEase::InQuart:
        return InPower(t, 4);
    case EEase::OutQuart:
        return OutPower(t, 4);
    case EEase::InOutQuart:
        return InOutPower(t, 4);
    case EEase::InQuint:
        return InPower(t, 5);
    case EEase::OutQuint:
        return OutPower(t, 5);
    case EEase::InOutQuint:
        return InOutPower(t, 5);
    case EEase::InExpo:
        // The power alone would give 2^-10, about 0.001, at t = 0, so the start is returned
        // exactly; the other exponential and elastic eases pin their ends likewise.
        return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case EEase::OutExpo:
        return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case EEase::InOutExpo:
        if (t == 0.0f || t == 1.0f) return t;
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case EEase::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case EEase::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case EEase::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    case EEase::InElastic: {
        if (t == 0.0f || t == 1.0f) return t;
        const float p = ElasticPeriod(parameters.period, 0.3f);
        // The shift by a quarter period puts the sine at -1 when t = 1, so the growing wave
        // arrives at 1.
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t - 1.0f - p / 4.0f) * 2.0f * Pi / p);
    }
    case EEase::OutElastic: {
        if (t == 0.0f || t == 1.0f) return t;
        const float p = ElasticPeriod(parameters.period, 0.3f);
        return std::pow(2.0f, -10.0f * t) * std::sin((t - p / 4.0f) * 2.0f * Pi / p) + 1.0f;
    }
    case EEase::InOutElastic: {
        if (t == 0.0f || t == 1.0f) return t;
        const float p = ElasticPeriod(parameters.period, 0.45f);
        const float u = 2.0f * t - 1.0f;
        const float wave = std::sin((u - p / 4.0f) * 2.0f * Pi / p);
        return t < 0.5f ? -0.5f * std::pow(2.0f, 10.0f * u) * wave : 0.5f * std::pow(2.0f, -10.0f * u) * wave + 1.0f;
    }
    case EEase::InBack:
        // The terms cancel to 1 at t = 1 for any s. With the default overshoot the value dips to
        // about -0.1 near t = 0.42; with s = 0 it is a plain cubic.
        return (s + 1.0f) * t * t * t - s * t * t;
    case EEase::OutBack: {
        const float u = t - 1.0f;
        return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
    case EEase::InOutBack: {
        const float c = s * 1.525f;
        if (t < 0.5f) return (4.0f * t * t * ((c + 1.0f) * 2.0f * t - c)) / 2.0f;
        const float u = 2.0f * t - 2.0f;
        return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
    }
    case EEase::InBounce:
        // The outward bounce played backwards and upside down.
        return 1.0f - OutBounce(1.0f - t);
    case EEase::OutBounce:
        return OutBounce(t);
    case EEase::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    case EEase::Flash:
        return FlashCurve(t, s, 0);
    case EEase::InFlash:
        return FlashCurve(t, s, 1);
    case EEase::OutFlash:
        return FlashCurve(t, s, 2);
    case EEase::InOutFlash:
        return FlashCurve(t, s, 3);
    }
    // Values that match no enumerator ease linearly.
    return t;
}

} // namespace Platform::Tween
