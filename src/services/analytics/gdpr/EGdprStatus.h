#pragma once

#include <cstdint>

namespace Zelk::Analytics::Gdpr {

// The consent outcome kept in the preference store; the values are the stored integers.
enum class EGdprStatus : std::int32_t {
    NotInitialized = 0,
    NotAgreed = 1,  // the consent law applies, no consent yet
    IsAgreed = 2,   // the consent law applies, consent given
    DontNeeded = 3, // the consent law does not apply
};

} // namespace Zelk::Analytics::Gdpr
