#pragma once

#include "platform/engine/SeededRandom.h"

namespace Support::Core {

// A reproducible source for tests that look at distributions: the platform's own, whose sequence
// for a seed is the same with every standard library.
using SeededRandom = Platform::Engine::SeededRandom;

} // namespace Support::Core
