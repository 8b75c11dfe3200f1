#pragma once

namespace Platform {

// The injected source of randomness; the seedable implementation lives with the engine
// stand-ins. Game code never uses a global generator.
class IRandom {
public:
    virtual ~IRandom() = default;

    // An integer in [min, max); min when max <= min.
    virtual int Range(int min, int max) = 0;
    // A float in [min, max].
    virtual float Range(float min, float max) = 0;
    // A float in [0, 1].
    virtual float Value() = 0;
};

} // namespace Platform
