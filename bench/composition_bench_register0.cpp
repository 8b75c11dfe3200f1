// Systems 0-999.

#include "composition_bench_scene.h"

namespace DiBench {

void RegisterPart0(Composition::Registry& registry) {
    RegisterSystems<0>(registry, std::make_integer_sequence<int, 500>{});
    RegisterSystems<500>(registry, std::make_integer_sequence<int, 500>{});
}

} // namespace DiBench
