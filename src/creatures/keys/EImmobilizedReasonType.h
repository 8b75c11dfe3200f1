/*
 * Holds the one reason for being immobilized, with its name as text.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Games {

// Why a creature cannot move.
enum class EImmobilizedReasonType : std::int32_t {
    // Zero is a real reason, not "none", so a zero-initialized value already reads as Captured.
    Captured = 0,
};

inline std::string ToString(EImmobilizedReasonType value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "Captured"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Games
