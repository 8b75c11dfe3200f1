#pragma once

#include <cstdint>
#include <string>

namespace Dudero {

// One condition of a quest as its task list shows it: its text key, the count reached of the count
// required, whether it is met, and an icon id (empty: the row keeps the icon it had).
struct ConditionEntry {
    std::string Label;
    std::int32_t ProgressMinimum = 0;
    std::int32_t ProgressMaximum = 0;
    bool IsComplete = false;
    std::string Icon;
};

} // namespace Dudero
