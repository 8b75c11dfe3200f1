#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ui::Radio {

// What an element's tween does once it reaches its end.
enum class ETweenOnComplete : std::int32_t {
    Stop = 0,
    Repeat = 1,
    Loop = 2,
};

inline std::string ToString(ETweenOnComplete value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "Stop"}, {1, "Repeat"}, {2, "Loop"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ui::Radio
