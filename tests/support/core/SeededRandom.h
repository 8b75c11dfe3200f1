#pragma once

#include "platform/core/Random.h"

#include <cstdint>
#include <random>

namespace Support::Core {

// A reproducible generator for tests that look at distributions.
class SeededRandom final : public Platform::IRandom {
public:
    explicit SeededRandom(std::uint32_t seed) : _engine(seed) {}

    int Range(int min, int max) override {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(_engine);
    }

    float Range(float min, float max) override {
        return min + (max - min) * std::uniform_real_distribution<float>(0.0f, 1.0f)(_engine);
    }

    float Value() override { return Range(0.0f, 1.0f); }

private:
    std::mt19937 _engine;
};

} // namespace Support::Core
