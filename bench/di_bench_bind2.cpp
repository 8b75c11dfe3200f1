// Normal: services 0-249; Low: systems 800-999.

#include "di_bench_scene.h"

namespace DiBench {

void BindPart2(Di::Container& container) {
    BindServices<0>(container, std::make_integer_sequence<int, 250>{});
    BindSystems<800>(container, std::make_integer_sequence<int, 200>{});
}

} // namespace DiBench
