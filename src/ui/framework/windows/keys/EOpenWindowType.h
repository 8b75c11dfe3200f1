#pragma once

#include <cstdint>

namespace Tarvesk::Windows {

// What an open transition does with the stack before it pushes the new window.
enum class EOpenWindowType : std::int32_t {
    Default = 0,       // push over the current window
    RemoveCurrent = 1, // take the current window off first
    ClearStack = 2,    // empty the stack first
};

} // namespace Tarvesk::Windows
