#pragma once

#include "platform/math/Color.h"

#include <cstdint>
#include <vector>

namespace Platform::Tween {

// Blend: colours and alphas mix linearly between keys. Fixed: each key's value holds from the key
// before it up to the key itself, so the value jumps at each key.
enum class EGradientMode : std::int32_t { Blend = 0, Fixed = 1 };

struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

// An authored colour gradient over 0..1: colour keys and alpha keys evaluated apart and combined.
class Gradient {
public:
    // White and opaque from 0 to 1, as a new gradient starts in the editor.
    Gradient();
    // Keys are ordered by time; an empty list of either kind reads as white or opaque.
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             EGradientMode mode = EGradientMode::Blend);

    // The colour at time (clamped to 0..1).
    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return _alphaKeys; }
    EGradientMode Mode() const { return _mode; }
    void Mode(EGradientMode mode) { _mode = mode; }
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
    EGradientMode _mode = EGradientMode::Blend;
};

} // namespace Platform::Tween
