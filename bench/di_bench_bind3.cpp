// None: services 250-499 and systems 1000-1199.

#include "di_bench_scene.h"

namespace DiBench {

void BindPart3(Di::Container& container) {
    BindServices<250>(container, std::make_integer_sequence<int, 250>{});
    BindSystems<1000>(container, std::make_integer_sequence<int, 200>{});
}

} // namespace DiBench
