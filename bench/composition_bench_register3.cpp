// Systems 1200-1599.

#include "composition_bench_scene.h"

namespace DiBench {

// Offset 1200 with 400 values leaves 1600 as the next start.
void RegisterPart3(Composition::Registry& registry) {
    RegisterSystems<1200>(registry, std::make_integer_sequence<int, 400>{});
}

} // namespace DiBench
