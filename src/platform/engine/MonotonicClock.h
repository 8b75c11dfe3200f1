#pragma once

#include <chrono>

namespace Platform::Engine {

// Time since a fixed point early in the run that never goes backwards: for measuring spans, never
// for dates or game time (those come from the clock service).
std::chrono::nanoseconds MonotonicNow();

} // namespace Platform::Engine
