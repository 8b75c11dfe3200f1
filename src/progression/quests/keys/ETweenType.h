/*
 * Defines the one tween kind and its text; a kind added to the enumeration also needs a row in the
 * table inside ToString.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ui::Radio {

// What an element's tween does.
enum class ETweenType : std::int32_t {
    MoveFromSourceToTarget = 0,
};

inline std::string ToString(ETweenType value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "MoveFromSourceToTarget"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ui::Radio
