/*
 * Converts between unsigned integers and little-endian bytes, swapping on big-endian hosts alone.
 */
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>

namespace QuorvelLib::Utils::LittleEndian {

// Unchecked little-endian loads and stores; callers check the bounds first.

template <std::unsigned_integral U>
constexpr U ByteSwap(U value) {
    U result = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i) {
        result = static_cast<U>((result << 8) | ((value >> (8 * i)) & 0xFFu));
    }
    return result;
}

template <std::unsigned_integral U>
inline U Load(const std::uint8_t* bytes) {
    U value;
    // memcpy allows unaligned addresses, which a cast pointer read would not.
    std::memcpy(&value, bytes, sizeof(U));
    if constexpr (std::endian::native == std::endian::big) value = ByteSwap(value);
    return value;
}

template <std::unsigned_integral U>
inline void Store(std::uint8_t* bytes, U value) {
    if constexpr (std::endian::native == std::endian::big) value = ByteSwap(value);
    std::memcpy(bytes, &value, sizeof(U));
}

} // namespace QuorvelLib::Utils::LittleEndian
