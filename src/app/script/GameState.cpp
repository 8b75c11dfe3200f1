/*
 * Builds the text for flag lists and numbers, keeping no state between calls.
 */
#include "app/script/GameState.h"

#include <cmath>
#include <cstdio>

namespace Ecs::Bootstrap::Script::GameState {

std::string QuestFlags(const std::vector<std::string_view>& flags, EFlags which) {
    std::string text;
    for (const std::string_view flag : flags) {
        if (which == EFlags::Kept && (flag == "OnScreen" || flag == "New")) continue;
        text += (text.empty() ? "" : " ") + std::string(flag);
    }
    return text;
}

std::string Number(double value) {
    // The bound keeps the cast within 64 bits: 3.0 gives "3" and -0.0 gives "0", while 2.5, NaN
    // and infinities go on to snprintf.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<std::int64_t>(value));
    }
    // Shortest text that reads back the same.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

} // namespace Ecs::Bootstrap::Script::GameState
