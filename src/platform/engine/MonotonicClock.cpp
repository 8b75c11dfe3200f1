/*
 * Measures time from its own first call, which fixes the start and returns nearly zero.
 */
#include "platform/engine/MonotonicClock.h"

namespace Platform::Engine {

std::chrono::nanoseconds MonotonicNow() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start);
}

} // namespace Platform::Engine
