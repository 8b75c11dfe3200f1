#pragma once

#include "platform/core/Random.h"

#include <cstdint>

namespace Platform::Engine {

// The engine's pseudo-random source: the same seed gives the same sequence on every machine
// (its own generator, not the standard library's distributions, which differ between vendors).
class SeededRandom final : public IRandom {
public:
    explicit SeededRandom(std::uint64_t seed = 0x5EED5EEDull) { Seed(seed); }

    void Seed(std::uint64_t seed) { _state = seed; }

    int Range(int min, int max) override;
    float Range(float min, float max) override;
    float Value() override;

    std::uint64_t NextBits();

private:
    std::uint64_t _state = 0;
};

} // namespace Platform::Engine
