// Urgent (systems 0-99) and High (100-399).

#include "di_bench_scene.h"

namespace DiBench {

void BindPart0(Di::Container& container) {
    BindSystems<0>(container, std::make_integer_sequence<int, 100>{});
    BindSystems<100>(container, std::make_integer_sequence<int, 300>{});
}

} // namespace DiBench
