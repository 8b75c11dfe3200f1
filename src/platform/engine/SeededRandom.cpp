#include "platform/engine/SeededRandom.h"

namespace Platform::Engine {

std::uint64_t SeededRandom::NextBits() {
    // splitmix64: fast, every seed usable, full 2^64 period.
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int SeededRandom::Range(int min, int max) {
    if (max <= min) return min;
    // The span of two ints always fits 32 bits unsigned; reject the biased tail so every value is equally likely.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min));
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t bits = NextBits();
    while (bits >= limit) bits = NextBits();
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(bits % span));
}

float SeededRandom::Value() {
    // 24 bits, the precision of a float, over the closed range [0, 1].
    return static_cast<float>(NextBits() >> 40) / 16777215.0f;
}

float SeededRandom::Range(float min, float max) {
    const float value = min + (max - min) * Value();
    // Rounding can step just past an end of the range; keep the promise of [min, max].
    const float low = min < max ? min : max;
    const float high = min < max ? max : min;
    return value < low ? low : (value > high ? high : value);
}

} // namespace Platform::Engine
