#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Shared {

// Customer flags of the player; a set of bits.
enum class ECustomerType : std::int32_t {
    None = 0,
    Vip = 1,
};

inline std::string ToString(ECustomerType value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "None"}, {1, "Vip"}};
    return Ecs::Keys::FlagsText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Shared
