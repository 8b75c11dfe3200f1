#pragma once

#include "core/strategies/OperateFlags.h"

#include <cstdint>

namespace Ecs::EnumExtensions {

// True when every bit of the required flags is set in the value (so always for None).
inline bool TestOperate(Structures::EStructureOperate value, Structures::EStructureOperate present) {
    return (static_cast<std::uint32_t>(present) & ~static_cast<std::uint32_t>(value)) == 0u;
}

inline bool TestOperate(Games::EGameOperate value, Games::EGameOperate present) {
    return (static_cast<std::uint32_t>(present) & ~static_cast<std::uint32_t>(value)) == 0u;
}

} // namespace Ecs::EnumExtensions
