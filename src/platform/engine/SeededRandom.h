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

// The draws that only change how something sounds or looks (which clip of several, a sound's volume
// and pitch), apart from the game's own source: however many of them are taken, the game's seeded
// draws stay as they were, so a fight plays out the same with its creatures' voices or without them.
// Bound under its own type only, never as the game's IRandom.
class CosmeticRandom final : public IRandom {
public:
    CosmeticRandom() = default;

    int Range(int min, int max) override { return _source.Range(min, max); }
    float Range(float min, float max) override { return _source.Range(min, max); }
    float Value() override { return _source.Value(); }

private:
    SeededRandom _source{0xC05E71Cull};
};

} // namespace Platform::Engine
