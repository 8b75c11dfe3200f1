/*
 * Gives each part of the day its own bit, so that one value can hold several, and turns such a set
 * into text.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Structures::TimesOfDay {

// Parts of the day; a set of bits.
enum class ETimeOfDay : std::int32_t {
    None = 0,
    Morning = 1,
    Afternoon = 2,
    Evening = 4,
    Night = 8,
};

inline std::string ToString(ETimeOfDay value) {
    static constexpr Ecs::Keys::EnumMember members[] = {
        {0, "None"}, {1, "Morning"}, {2, "Afternoon"}, {4, "Evening"}, {8, "Night"}};
    // A value may combine bits: Morning and Evening together are 5.
    return Ecs::Keys::FlagsText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Structures::TimesOfDay
