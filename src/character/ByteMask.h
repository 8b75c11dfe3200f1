#pragma once

#include <bit>
#include <cstdint>

namespace Ecs::Umpire {

// Obsolete bit helpers of 8-bit masks, kept for old callers; nothing uses them. Positions are
// taken modulo 32, as the 32-bit shift they were written for does, so no shift is out of range.
namespace ByteMask {

inline std::int32_t Bit(std::int32_t position) {
    return static_cast<std::int32_t>(1u << (static_cast<std::uint32_t>(position) & 31u));
}
inline std::int32_t Set(std::int32_t mask, std::int32_t position) { return mask | Bit(position); }
inline std::int32_t Clear(std::int32_t mask, std::int32_t position) { return mask & ~Bit(position); }
inline bool IsSet(std::int32_t mask, std::int32_t position) { return (mask & Bit(position)) != 0; }
// The set bits among the low eight.
inline int Count(std::int32_t mask) { return std::popcount(static_cast<std::uint32_t>(mask) & 0xFFu); }

} // namespace ByteMask

} // namespace Ecs::Umpire
