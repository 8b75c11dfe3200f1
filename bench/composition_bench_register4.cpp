// Systems 1600-1999 and services 0-499.

#include "composition_bench_scene.h"

namespace DiBench {

// Makes two calls, since services count from 0 again and number 500, not 400.
void RegisterPart4(Composition::Registry& registry) {
    RegisterSystems<1600>(registry, std::make_integer_sequence<int, 400>{});
    RegisterServices<0>(registry, std::make_integer_sequence<int, 500>{});
}

} // namespace DiBench
