// Systems 400-799.

#include "composition_bench_scene.h"

namespace DiBench {

// Offset 400 shifts the sequence 0 to 399, ending at 799.
void RegisterPart1(Composition::Registry& registry) {
    RegisterSystems<400>(registry, std::make_integer_sequence<int, 400>{});
}

} // namespace DiBench
