// Systems 0-399.

#include "composition_bench_scene.h"

namespace DiBench {

// Offset 0 plus a sequence ending at 399 covers this share.
void RegisterPart0(Composition::Registry& registry) {
    RegisterSystems<0>(registry, std::make_integer_sequence<int, 400>{});
}

} // namespace DiBench
