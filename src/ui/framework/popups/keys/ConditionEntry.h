#pragma once

#include <cstdint>
#include <string>

namespace Dudero {

// One condition of a quest as its task list shows it. For now only what the fill records read; the
// condition widgets bring the rest.
struct ConditionEntry {
    std::string Label;
    std::int32_t ProgressMinimum = 0;
    std::int32_t ProgressMaximum = 0;
    bool IsComplete = false;
};

} // namespace Dudero
