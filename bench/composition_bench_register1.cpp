// Systems 1000-1999.

#include "composition_bench_scene.h"

namespace DiBench {

void RegisterPart1(Composition::Registry& registry) {
    RegisterSystems<1000>(registry, std::make_integer_sequence<int, 500>{});
    RegisterSystems<1500>(registry, std::make_integer_sequence<int, 500>{});
}

} // namespace DiBench
