/*
 * Turns numbers of 16, 32 and 64 bits into bytes at a chosen place in a buffer the caller owns.
 * The public overloads differ just in how they obtain an unsigned value of the same width; they
 * then share one template that checks the range and stores the bytes. No state is kept, and the
 * caller advances the index itself.
 */
#pragma once

#include "persistence/binary/LittleEndian.h"
#include "platform/core/Exception.h"

#include <bit>
#include <cstdint>
#include <span>
#include <string>

namespace QuorvelLib::Utils {

// Writes a number's little-endian bytes into a caller's buffer at a given index.
class FastBitConverter {
public:
    // The class is a set of static functions, so creating an object is ruled out.
    FastBitConverter() = delete;

    static void GetBytes(std::span<std::uint8_t> buffer, std::int32_t startIndex, std::int16_t value) {
        // The cast to unsigned keeps the bit pattern, so -2 is stored as the bytes FE FF.
        Write(buffer, startIndex, static_cast<std::uint16_t>(value));
    }
    static void GetBytes(std::span<std::uint8_t> buffer, std::int32_t startIndex, std::uint16_t value) {
        Write(buffer, startIndex, value);
    }
    static void GetBytes(std::span<std::uint8_t> buffer, std::int32_t startIndex, std::int32_t value) {
        Write(buffer, startIndex, static_cast<std::uint32_t>(value));
    }
    static void GetBytes(std::span<std::uint8_t> buffer, std::int32_t startIndex, std::uint32_t value) {
        Write(buffer, startIndex, value);
    }
    static void GetBytes(std::span<std::uint8_t> buffer, std::int32_t startIndex, std::int64_t value) {
        Write(buffer, startIndex, static_cast<std::uint64_t>(value));
    }
    static void GetBytes(std::span<std::uint8_t> buffer, std::int32_t startIndex, std::uint64_t value) {
        Write(buffer, startIndex, value);
    }
    static void GetBytes(std::span<std::uint8_t> buffer, std::int32_t startIndex, float value) {
        // Copies the bits of the float unchanged; a static_cast would convert the number and lose
        // its fraction.
        Write(buffer, startIndex, std::bit_cast<std::uint32_t>(value));
    }
    static void GetBytes(std::span<std::uint8_t> buffer, std::int32_t startIndex, double value) {
        Write(buffer, startIndex, std::bit_cast<std::uint64_t>(value));
    }

private:
    // The whole range is checked before the first byte is written, so a failing call leaves the buffer as it was.
    template <typename U>
    static void Write(std::span<std::uint8_t> buffer, std::int32_t startIndex, U value) {
        // The sign is tested first because a negative index would become huge when cast. The sum
        // is done in 64 bits and cannot wrap: four bytes at index 6 of an 8-byte buffer give 10
        // and throw, while index 4 just fits.
        if (startIndex < 0 || static_cast<std::uint64_t>(startIndex) + sizeof(U) > buffer.size()) {
            throw Platform::Exception("FastBitConverter: " + std::to_string(sizeof(U)) + " bytes at index " +
                                      std::to_string(startIndex) + " are outside a buffer of " +
                                      std::to_string(buffer.size()) + " bytes");
        }
        LittleEndian::Store(buffer.data() + startIndex, value);
    }
};

} // namespace QuorvelLib::Utils
