/*
 * Checks that numbers are written into a caller's buffer low byte first, at a given index, and
 * that a write which does not fit is refused. A table of cases covers each integer width, float
 * and double through one parameterized test, and a separate test covers the bounds.
 */
#include "persistence/binary/FastBitConverter.h"
#include "support/persistence/Bytes.h"
#include "support/persistence/CaseName.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using QuorvelLib::Utils::FastBitConverter;
using Tests::Persistence::Bytes;
using Tests::Persistence::Hex;

struct ConverterCase {
    const char* name;
    std::function<void(std::span<std::uint8_t>, std::int32_t)> write;
    std::string expected; // a 10-byte buffer written at index 1
};

class FastBitConverterGolden : public testing::TestWithParam<ConverterCase> {};

TEST_P(FastBitConverterGolden, WritesLittleEndianAtTheIndex) {
    // The filler makes stray writes visible: bytes before index 1 and after the value must still
    // be EE.
    Bytes buffer(10, 0xEE);
    GetParam().write(buffer, 1);
    EXPECT_EQ(Hex(buffer), GetParam().expected);
}

// Negative integers appear in two's complement, so -5 is FFFFFFFB and is stored as FB FF FF FF.
// The float -1.5 has the bits BFC00000 and is stored as 00 00 C0 BF.
INSTANTIATE_TEST_SUITE_P(
    Values, FastBitConverterGolden,
    testing::Values(
        ConverterCase{"Short", [](auto b, auto i) { FastBitConverter::GetBytes(b, i, std::int16_t{-2}); },
                      "EE FE FF EE EE EE EE EE EE EE"},
        ConverterCase{"UShort", [](auto b, auto i) { FastBitConverter::GetBytes(b, i, std::uint16_t{0x1234}); },
                      "EE 34 12 EE EE EE EE EE EE EE"},
        ConverterCase{"Int", [](auto b, auto i) { FastBitConverter::GetBytes(b, i, std::int32_t{-5}); },
                      "EE FB FF FF FF EE EE EE EE EE"},
        ConverterCase{"UInt", [](auto b, auto i) { FastBitConverter::GetBytes(b, i, std::uint32_t{0xA1B2C3D4}); },
                      "EE D4 C3 B2 A1 EE EE EE EE EE"},
        ConverterCase{"Long",
                      [](auto b, auto i) { FastBitConverter::GetBytes(b, i, std::int64_t{0x0102030405060708}); },
                      "EE 08 07 06 05 04 03 02 01 EE"},
        ConverterCase{"ULong", [](auto b, auto i) { FastBitConverter::GetBytes(b, i, ~std::uint64_t{0}); },
                      "EE FF FF FF FF FF FF FF FF EE"},
        ConverterCase{"Float", [](auto b, auto i) { FastBitConverter::GetBytes(b, i, -1.5f); },
                      "EE 00 00 C0 BF EE EE EE EE EE"},
        ConverterCase{"Double", [](auto b, auto i) { FastBitConverter::GetBytes(b, i, 1.0); },
                      "EE 00 00 00 00 00 00 F0 3F EE"}),
    Tests::Persistence::CaseName{});

TEST(FastBitConverter, RefusesARangeOutsideTheBufferAndLeavesItUntouched) {
    // Four bytes at 7 would end at 11 in a buffer of 10, so 7 is the first index too far for an
    // int. The check must come before the first byte is written, or the buffer would be left half
    // changed.
    for (const std::int32_t index : {-1, 7, 8, 100}) {
        Bytes buffer(10, 0xEE);
        EXPECT_THROW(FastBitConverter::GetBytes(buffer, index, std::int32_t{0}), Platform::Exception) << index;
        EXPECT_THROW(FastBitConverter::GetBytes(buffer, index, 0.0), Platform::Exception) << index;
        EXPECT_EQ(buffer, Bytes(10, 0xEE)) << index;
    }
    Bytes buffer(10, 0xEE);
    EXPECT_NO_THROW(FastBitConverter::GetBytes(buffer, 6, std::int32_t{0})); // the last four bytes fit exactly
}

} // namespace
