/*
 * Evaluates a colour gradient from two independent key lists. SetKeys, which the constructors go
 * through as well, sorts both lists by time, and Sample's search depends on that order. Evaluate
 * clamps the time, samples the colour and the alpha separately, and joins them into one result.
 */
#include "platform/tween/Gradient.h"

#include <algorithm>

namespace Platform::Tween {

namespace {

// The value of keys at time: before the first key the first, after the last the last, between
// two keys blended or, in fixed mode, the later key's.
template <typename Key, typename Value, typename Read, typename Mix>
Value Sample(const std::vector<Key>& keys, float time, EGradientMode mode, Value fallback, Read read, Mix mix) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return read(keys.front());
    if (time >= keys.back().time) return read(keys.back());
    // The two checks above guarantee a key before time and one at or after it, so next - 1 is
    // valid here.
    auto next = std::lower_bound(keys.begin(), keys.end(), time, [](const Key& key, float t) { return key.time < t; });
    const Key& after = *next;
    const Key& before = *(next - 1);
    if (mode == EGradientMode::Fixed || after.time <= before.time) return read(after);
    // With keys at 0.2 and 0.6, time 0.3 gives 0.1 / 0.4 = 0.25.
    const float fraction = (time - before.time) / (after.time - before.time);
    return mix(read(before), read(after), fraction);
}

float Mix(float a, float b, float t) { return a + (b - a) * t; }

} // namespace

Gradient::Gradient()
    : Gradient({GradientColorKey{{1.0f, 1.0f, 1.0f, 1.0f}, 0.0f}, GradientColorKey{{1.0f, 1.0f, 1.0f, 1.0f}, 1.0f}},
               {GradientAlphaKey{1.0f, 0.0f}, GradientAlphaKey{1.0f, 1.0f}}) {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, EGradientMode mode)
    : _mode(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Stable sorting keeps keys of equal time in their given order, which matters for jumps:
    // inside the list, the first of them applies at that time and the last starts the blend after
    // it.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    time = std::clamp(time, 0.0f, 1.0f);
    const Color white{1.0f, 1.0f, 1.0f, 1.0f};
    Color color = Sample(
        _colorKeys, time, _mode, white, [](const GradientColorKey& key) { return key.color; },
        [](const Color& a, const Color& b, float t) {
            return Color{Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), 1.0f};
        });
    // Replaces whatever alpha the colour keys supplied, so only the alpha keys determine opacity.
    color.a = Sample(
        _alphaKeys, time, _mode, 1.0f, [](const GradientAlphaKey& key) { return key.alpha; }, Mix);
    return color;
}

} // namespace Platform::Tween
