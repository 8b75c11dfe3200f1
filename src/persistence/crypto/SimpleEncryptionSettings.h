#pragma once

#include <array>
#include <cstdint>

namespace Ecs {

// The save file's cipher table and key. They live in settings rather than in the cipher so they can
// be supplied from outside the code; the defaults must never change, because a save file reads back
// only with the table and key it was written with.
struct SimpleEncryptionSettings {
    // A permutation of 0..255; the cipher checks it when it is made.
    std::array<std::uint8_t, 256> SubstitutionBox{};
    // The file service's key; the cipher uses words 0 to 3.
    std::array<std::uint32_t, 8> FileKey{};

    static const SimpleEncryptionSettings& Defaults();
};

} // namespace Ecs
