/*
 * Drives NetDataWriter through small callbacks and compares the resulting buffer, printed as hex,
 * with fixed texts. Numbers are expected lowest byte first, and strings carry a count of their
 * UTF-8 bytes in front. Parameterised suites cover the layouts, the strings that are refused and
 * the growth of the buffer; plain tests cover the longer count form, fixed buffers, Reset and
 * patching in place. The tests share no writer, so a case can be added or moved without affecting
 * another.
 */
#include "persistence/binary/NetDataWriter.h"
#include "platform/core/Exception.h"
#include "support/persistence/Bytes.h"
#include "support/persistence/CaseName.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using QuorvelLib::Utils::NetDataWriter;
using Tests::Persistence::Bytes;
using Tests::Persistence::Hex;

// Runs the callback on a default writer. CopyData returns just the written bytes, without spare
// capacity, so the hex text is exactly what the callback put.
std::string Written(const std::function<void(NetDataWriter&)>& write) {
    NetDataWriter writer;
    write(writer);
    return Hex(writer.CopyData());
}

// A callback instead of a value lets one table mix the Put overloads with the differently named
// string and byte methods.
struct WriteCase {
    const char* name;
    std::function<void(NetDataWriter&)> write;
    std::string expected;
};

class NetDataWriterGolden : public testing::TestWithParam<WriteCase> {};

TEST_P(NetDataWriterGolden, WritesTheStoredLayout) { EXPECT_EQ(Written(GetParam().write), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Layouts, NetDataWriterGolden,
    testing::Values(
        WriteCase{"Byte", [](auto& w) { w.Put(std::uint8_t{0xAB}); }, "AB"},
        WriteCase{"Bools", [](auto& w) { w.Put(true), w.Put(false); }, "01 00"},
        WriteCase{"Short", [](auto& w) { w.Put(std::int16_t{-2}); }, "FE FF"},
        WriteCase{"UShort", [](auto& w) { w.Put(std::uint16_t{0x1234}); }, "34 12"},
        WriteCase{"Int", [](auto& w) { w.Put(std::int32_t{-5}); }, "FB FF FF FF"},
        WriteCase{"Long", [](auto& w) { w.Put(std::int64_t{0x0102030405060708}); }, "08 07 06 05 04 03 02 01"},
        WriteCase{"Float", [](auto& w) { w.Put(1.0f); }, "00 00 80 3F"},
        WriteCase{"Double", [](auto& w) { w.Put(-2.0); }, "00 00 00 00 00 00 00 C0"},
        WriteCase{"NullString", [](auto& w) { w.Put(std::string_view{}); }, "00 00 00 00"},
        WriteCase{"NullCharPointer", [](auto& w) { w.Put(static_cast<const char*>(nullptr)); }, "00 00 00 00"},
        WriteCase{"EmptyString", [](auto& w) { w.Put(std::string{}); }, "00 00 00 00"},
        // A literal must take the string path, not convert to bool.
        WriteCase{"Literal", [](auto& w) { w.Put("ab"); }, "02 00 00 00 61 62"},
        WriteCase{"StringCountsBytes", [](auto& w) { w.Put(std::string("\xC3\xA9")); }, "02 00 00 00 C3 A9"},
        WriteCase{"IllFormedStringIsReplaced",
                  [](auto& w) {
                      // The literal is split because a hex escape takes as many hex digits as
                      // follow, and "b" is one. The bad byte turns into three bytes, so the count
                      // is 1 + 3 + 1 = 5, taken after the replacement.
                      w.Put(std::string("a\xFF"
                                        "b"));
                  },
                  "05 00 00 00 61 EF BF BD 62"},
        WriteCase{"StringByteEmpty", [](auto& w) { w.PutStringByte(""); }, "00"},
        WriteCase{"StringByteTwoByteCharacter", [](auto& w) { w.PutStringByte("\xC3\xA9"); }, "02 C3 A9"},
        WriteCase{"StringOptimalEmpty", [](auto& w) { w.PutStringOptimal(""); }, "00"},
        WriteCase{"StringOptimalShort", [](auto& w) { w.PutStringOptimal("hi"); }, "02 68 69"},
        WriteCase{"BytesWithLength",
                  [](auto& w) {
                      w.PutBytesWithLength(Bytes{1, 2});
                  },
                  "02 00 00 00 01 02"},
        WriteCase{"EmptyBytesWithLength", [](auto& w) { w.PutBytesWithLength({}); }, "00 00 00 00"}),
    Tests::Persistence::CaseName{});

// Counts up to 254 take one byte. From 255 on, the byte FF announces a two-byte count, low byte
// first: 255 bytes of text give FF, FF 00 and the text, 1 + 2 + 255 = 258 bytes.
TEST(NetDataWriter, StringOptimalEscapesAt255Bytes) {
    NetDataWriter writer;
    writer.PutStringOptimal(std::string(254, 'a'));
    EXPECT_EQ(writer.Length(), 255);
    EXPECT_EQ(writer.Data()[0], 0xFE);

    writer.Reset();
    writer.PutStringOptimal(std::string(255, 'a'));
    const Bytes data = writer.CopyData();
    ASSERT_EQ(data.size(), 258u);
    EXPECT_EQ(Hex(std::span(data).first(4)), "FF FF 00 61");

    writer.Reset();
    // 32767 is 7FFF, written as FF 7F after the marker. It is the longest text accepted; one byte
    // more is among the refused cases below.
    writer.PutStringOptimal(std::string(32767, 'a'));
    EXPECT_EQ(Hex(writer.Data().first(3)), "FF FF 7F");
}

struct RefusedString {
    const char* name;
    std::function<void(NetDataWriter&)> write;
};

class NetDataWriterRefuses : public testing::TestWithParam<RefusedString> {};

// Too long for the count field: refused with nothing written, so the record stays whole.
TEST_P(NetDataWriterRefuses, WritesNothing) {
    // After the integer 4 of the 8 bytes are free, and the refused strings need far more. An
    // unchanged capacity therefore shows that the length is checked before the buffer grows.
    NetDataWriter writer(true, 8);
    writer.Put(std::int32_t{7});
    EXPECT_THROW(GetParam().write(writer), Platform::Exception);
    EXPECT_EQ(Hex(writer.CopyData()), "07 00 00 00");
    EXPECT_EQ(writer.Capacity(), 8);
}

INSTANTIATE_TEST_SUITE_P(
    TooLong, NetDataWriterRefuses,
    testing::Values(RefusedString{"StringByte256", [](auto& w) { w.PutStringByte(std::string(256, 'a')); }},
                    // 128 characters, but 256 UTF-8 bytes.
                    RefusedString{"StringByteCountsBytes",
                                  [](auto& w) {
                                      std::string text;
                                      for (int i = 0; i < 128; ++i) text += "\xC3\xA9";
                                      w.PutStringByte(text);
                                  }},
                    // 100 bad bytes become 300 bytes of replacement characters.
                    RefusedString{"StringByteAfterReplacement",
                                  [](auto& w) { w.PutStringByte(std::string(100, '\xFF')); }},
                    RefusedString{"StringOptimal32768", [](auto& w) { w.PutStringOptimal(std::string(32768, 'a')); }}),
    Tests::Persistence::CaseName{});

// Here FF is an ordinary count, not a marker as in PutStringOptimal, so 255 bytes still fit behind
// a single count byte.
TEST(NetDataWriter, StringByteTakesExactly255Bytes) {
    NetDataWriter writer;
    writer.PutStringByte(std::string(255, 'z'));
    EXPECT_EQ(writer.Length(), 256);
    EXPECT_EQ(writer.Data()[0], 255);
}

// The writer starts with initialSize bytes of room and gets filled single bytes before the write
// under test, which places that write right at the edge of the buffer.
struct GrowthCase {
    const char* name;
    std::int32_t initialSize;
    std::int32_t filled;
    std::function<void(NetDataWriter&)> write;
    std::int32_t expectedCapacity;
};

class NetDataWriterGrowth : public testing::TestWithParam<GrowthCase> {};

TEST_P(NetDataWriterGrowth, DoublesUntilTheReserveFits) {
    const GrowthCase& c = GetParam();
    NetDataWriter writer(true, c.initialSize);
    // The value wraps at 256, and the check after the write masks with FF in the same way, so a
    // case may fill more than 256 bytes.
    for (std::int32_t i = 0; i < c.filled; ++i) writer.Put(static_cast<std::uint8_t>(i));
    c.write(writer);
    EXPECT_EQ(writer.Capacity(), c.expectedCapacity);
    // Growing keeps what was written.
    for (std::int32_t i = 0; i < c.filled; ++i) ASSERT_EQ(writer.Data()[static_cast<std::size_t>(i)], i & 0xFF);
}

// Capacity doubles until position plus reserve fits. 60 + 8 = 68 takes 64 to 128, while 60 + 4
// fills 64 exactly. From 1, a need of 4 + 100 = 104 doubles up to 128. PutStringByte("a") writes
// two bytes but reserves 4 + 1, so 65 forces growth; PutStringOptimal("abc") reserves just its 1 +
// 3 and stays at 64.
INSTANTIATE_TEST_SUITE_P(
    Cases, NetDataWriterGrowth,
    testing::Values(GrowthCase{"LongPast64", 64, 60, [](auto& w) { w.Put(std::int64_t{1}); }, 128},
                    GrowthCase{"IntFitsExactly", 64, 60, [](auto& w) { w.Put(std::int32_t{1}); }, 64},
                    GrowthCase{"To40000", 32768, 0, [](auto& w) { w.PutBytesWithLength(Bytes(39996, 1)); }, 65536},
                    GrowthCase{"SeveralDoublings", 1, 0, [](auto& w) { w.PutBytesWithLength(Bytes(100, 1)); }, 128},
                    // The one-byte-count string reserves as much as the int32-count one.
                    GrowthCase{"StringByteReserve", 64, 60, [](auto& w) { w.PutStringByte("a"); }, 128},
                    GrowthCase{"StringOptimalReserve", 64, 60, [](auto& w) { w.PutStringOptimal("abc"); }, 64}),
    Tests::Persistence::CaseName{});

// With resizing off, a value that doesn't fit throws and leaves the position alone. Two bytes
// remain after the first integer: the second needs 4 and "abc" needs 4 + 3, yet the later short
// string still lands directly behind the first value.
TEST(NetDataWriter, FixedBufferRefusesWhatDoesNotFitAndKeepsEarlierValues) {
    NetDataWriter writer(false, 6);
    writer.Put(std::int32_t{1});
    EXPECT_THROW(writer.Put(std::int32_t{2}), Platform::Exception);
    EXPECT_THROW(writer.Put("abc"), Platform::Exception);
    writer.PutStringByte("a"); // two bytes fit, whatever the growth reserve says
    EXPECT_EQ(Hex(writer.CopyData()), "01 00 00 00 01 61");
    EXPECT_THROW(writer.Put(true), Platform::Exception);
    EXPECT_EQ(writer.Capacity(), 6);
}

// Doubling zero stays zero, so a growing writer must start with at least one byte. A fixed writer
// may be empty, but a negative size is refused.
TEST(NetDataWriter, AutoResizingWriterNeedsABuffer) {
    EXPECT_THROW(NetDataWriter(true, 0), Platform::Exception);
    EXPECT_THROW(NetDataWriter(false, -1), Platform::Exception);
    EXPECT_EQ(NetDataWriter(false, 0).Capacity(), 0);
    EXPECT_EQ(NetDataWriter().Capacity(), NetDataWriter::InitialSize);
}

TEST(NetDataWriter, ResetRewindsButKeepsTheBuffer) {
    NetDataWriter writer;
    writer.PutBytesWithLength(Bytes(100, 9));
    const std::int32_t capacity = writer.Capacity();
    writer.Reset();
    EXPECT_TRUE(writer.CopyData().empty());
    EXPECT_EQ(writer.Length(), 0);
    EXPECT_EQ(writer.Capacity(), capacity);
    // Index 4 is the first payload byte after the four-byte count. Data reaches past Length, so
    // callers must use Length or CopyData to tell what is current.
    EXPECT_EQ(writer.Data()[4], 9); // old bytes stay until overwritten
    writer.Put(std::uint8_t{1});
    EXPECT_EQ(Hex(writer.CopyData()), "01");
}

// Data gives a writable view, so a placeholder can be filled in once its value is known. Patching
// doesn't move the write position: the length stays 3.
TEST(NetDataWriter, CallersMayPatchWrittenBytesInPlace) {
    NetDataWriter writer;
    writer.Put(std::uint16_t{0});
    writer.Put(std::uint8_t{5});
    writer.Data()[0] = 0x10;
    EXPECT_EQ(Hex(writer.CopyData()), "10 00 05");
}

} // namespace
