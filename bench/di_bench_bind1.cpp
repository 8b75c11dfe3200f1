// Normal: systems 400-799.

#include "di_bench_scene.h"

namespace DiBench {

void BindPart1(Di::Container& container) { BindSystems<400>(container, std::make_integer_sequence<int, 400>{}); }

} // namespace DiBench
