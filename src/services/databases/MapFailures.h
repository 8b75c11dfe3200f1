#pragma once

#include "platform/core/Exception.h"

#include <string>
#include <string_view>

namespace Databases {

// The failures of a keyed map, worded once for every table of the game.

[[noreturn]] inline void ThrowMissingKey(std::string_view keyText) {
    throw Platform::Exception("The given key '" + std::string(keyText) + "' was not present in the dictionary.");
}

[[noreturn]] inline void ThrowDuplicateKey(std::string_view keyText) {
    throw Platform::Exception("An item with the same key has already been added. Key: " + std::string(keyText));
}

} // namespace Databases
