// None: systems 1600-1799; VeryLow: 1800-1999.

#include "di_bench_scene.h"

namespace DiBench {

void BindPart5(Di::Container& container) { BindSystems<1600>(container, std::make_integer_sequence<int, 400>{}); }

} // namespace DiBench
