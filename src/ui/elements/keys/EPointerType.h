/*
 * Lists the ways of pointing and turns a value into its name through a table of number and text
 * pairs.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Duderos {

// How guidance points at an element.
enum class EPointerType : std::int32_t {
    Finger = 0,
    Arrow = 1,
    MoveJoystick = 2,
};

inline std::string ToString(EPointerType value) {
    // The numbers repeat the enumerators by hand, so both lists must change together: Arrow is
    // cast to 1 and finds {1, "Arrow"}.
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "Finger"}, {1, "Arrow"}, {2, "MoveJoystick"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Duderos
