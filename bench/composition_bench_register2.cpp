// Services 0-499.

#include "composition_bench_scene.h"

namespace DiBench {

void RegisterPart2(Composition::Registry& registry) {
    RegisterServices<0>(registry, std::make_integer_sequence<int, 500>{});
}

} // namespace DiBench
