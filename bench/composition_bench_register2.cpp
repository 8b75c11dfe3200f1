// Systems 800-1199.

#include "composition_bench_scene.h"

namespace DiBench {

// Offset 800 continues where the previous share stops, ending at 1199.
void RegisterPart2(Composition::Registry& registry) {
    RegisterSystems<800>(registry, std::make_integer_sequence<int, 400>{});
}

} // namespace DiBench
