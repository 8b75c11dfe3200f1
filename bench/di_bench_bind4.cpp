// None: systems 1200-1599.

#include "di_bench_scene.h"

namespace DiBench {

void BindPart4(Di::Container& container) { BindSystems<1200>(container, std::make_integer_sequence<int, 400>{}); }

} // namespace DiBench
