/*
 * Exercises a reader that walks a byte array by a position, turning little-endian numbers,
 * length-prefixed or zero-terminated strings and byte blocks back into values. Tables of cases pin
 * the stored layouts, the replacement of ill-formed UTF-8 and the refusal of bad input, each run
 * by one parameterized test that also checks where the position ends up. The remaining tests pair
 * the reader with NetDataWriter or drive its position directly. The data carries no type marks, so
 * reads must follow the order of the writes.
 */
#include "persistence/binary/NetDataReader.h"
#include "persistence/binary/NetDataWriter.h"
#include "platform/core/Exception.h"
#include "support/persistence/Bytes.h"
#include "support/persistence/CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <variant>

namespace {

using QuorvelLib::Utils::NetDataReader;
using QuorvelLib::Utils::NetDataWriter;
using Tests::Persistence::Bytes;
using Tests::Persistence::Concat;
using Tests::Persistence::Hex;
using Tests::Persistence::Of;
using Tests::Persistence::Repeat;

using Value = std::variant<std::int64_t, double, std::string, Bytes>;

// The expected position counts the length prefix or terminator as well as the content, which shows
// that the next value would start in the right place.
struct ReadCase {
    const char* name;
    Bytes source;
    std::function<Value(NetDataReader&)> read;
    Value expected;
    std::int32_t position;
};

class NetDataReaderGolden : public testing::TestWithParam<ReadCase> {};

TEST_P(NetDataReaderGolden, ReadsTheStoredLayout) {
    const ReadCase& c = GetParam();
    NetDataReader reader(c.source);
    EXPECT_EQ(c.read(reader), c.expected);
    EXPECT_EQ(reader.Position(), c.position);
}

// Wraps a numeric getter as a function giving a Value. Results are widened to int64 because two
// variants are equal only if they hold the same alternative; this is also why the cases spell out
// std::int64_t.
template <typename R>
auto Int(R (NetDataReader::*get)()) {
    return [get](NetDataReader& r) -> Value { return static_cast<std::int64_t>((r.*get)()); };
}
auto Text(std::string (NetDataReader::*get)()) {
    return [get](NetDataReader& r) -> Value { return (r.*get)(); };
}

// GetUShortFixMinus takes 32768 off values from 32768 up: FFFF gives 32767 and 8000 gives 0, while
// 7FFF stays 32767. String counts are in bytes, so the two bytes C3 A9 are one character with
// count 2. In the optimal form a first byte of FF means that the real length follows in two bytes,
// making the prefix three bytes long.
INSTANTIATE_TEST_SUITE_P(
    Layouts, NetDataReaderGolden,
    testing::Values(
        ReadCase{"Byte", {0xAB}, Int(&NetDataReader::GetByte), std::int64_t{0xAB}, 1},
        ReadCase{"BoolAnyNonZero", {7}, Int(&NetDataReader::GetBool), std::int64_t{1}, 1},
        ReadCase{"BoolZero", {0}, Int(&NetDataReader::GetBool), std::int64_t{0}, 1},
        ReadCase{"Short", {0xFE, 0xFF}, Int(&NetDataReader::GetShort), std::int64_t{-2}, 2},
        ReadCase{"UShort", {0xFE, 0xFF}, Int(&NetDataReader::GetUShort), std::int64_t{0xFFFE}, 2},
        ReadCase{"FixMinusTopBitSet", {0xFF, 0xFF}, Int(&NetDataReader::GetUShortFixMinus), std::int64_t{32767}, 2},
        ReadCase{"FixMinusExactly32768", {0x00, 0x80}, Int(&NetDataReader::GetUShortFixMinus), std::int64_t{0}, 2},
        ReadCase{"FixMinusBelow", {0xFF, 0x7F}, Int(&NetDataReader::GetUShortFixMinus), std::int64_t{32767}, 2},
        ReadCase{"Int", {0xFB, 0xFF, 0xFF, 0xFF}, Int(&NetDataReader::GetInt), std::int64_t{-5}, 4},
        ReadCase{"Long", {8, 7, 6, 5, 4, 3, 2, 1}, Int(&NetDataReader::GetLong), std::int64_t{0x0102030405060708}, 8},
        ReadCase{"Float", {0, 0, 0xC0, 0xBF}, [](auto& r) -> Value { return double{r.GetFloat()}; }, -1.5, 4},
        ReadCase{"Double", {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}, [](auto& r) -> Value { return r.GetDouble(); }, 1.0, 8},
        ReadCase{"StringZeroCount", {0, 0, 0, 0, 0x61}, Text(&NetDataReader::GetString), std::string{}, 4},
        // A negative count is the empty string, whatever follows.
        ReadCase{
            "StringNegativeCount", {0xFB, 0xFF, 0xFF, 0xFF, 0x61}, Text(&NetDataReader::GetString), std::string{}, 4},
        ReadCase{"StringMostNegativeCount", {0, 0, 0, 0x80}, Text(&NetDataReader::GetString), std::string{}, 4},
        ReadCase{"String", {2, 0, 0, 0, 0xC3, 0xA9, 0x61}, Text(&NetDataReader::GetString), std::string("\xC3\xA9"), 6},
        ReadCase{"StringByte", {2, 0xC3, 0xA9}, Text(&NetDataReader::GetStringByte), std::string("\xC3\xA9"), 3},
        ReadCase{"StringByteEmpty", {0, 0x61}, Text(&NetDataReader::GetStringByte), std::string{}, 1},
        ReadCase{"StringOptimalEmpty", {0}, Text(&NetDataReader::GetStringOptimal), std::string{}, 1},
        ReadCase{"StringOptimalEscapedEmpty", {0xFF, 0, 0}, Text(&NetDataReader::GetStringOptimal), std::string{}, 3},
        ReadCase{"StringOptimalShort", {2, 0x68, 0x69}, Text(&NetDataReader::GetStringOptimal), std::string("hi"), 3},
        ReadCase{"StringOptimalEscaped",
                 {0xFF, 2, 0, 0x68, 0x69},
                 Text(&NetDataReader::GetStringOptimal),
                 std::string("hi"),
                 5},
        ReadCase{"UntilZero", {0x61, 0x62, 0x00, 0x63}, Text(&NetDataReader::GetStringUntilZero), std::string("ab"), 3},
        ReadCase{"UntilZeroEmpty", {0x00, 0x63}, Text(&NetDataReader::GetStringUntilZero), std::string{}, 1},
        ReadCase{"BytesWithLength",
                 {2, 0, 0, 0, 9, 8, 7},
                 [](auto& r) -> Value { return r.GetBytesWithLength(); },
                 Bytes{9, 8},
                 6},
        ReadCase{
            "BytesWithLengthEmpty", {0, 0, 0, 0}, [](auto& r) -> Value { return r.GetBytesWithLength(); }, Bytes{}, 4}),
    Tests::Persistence::CaseName{});

// The position moves past a terminator that is not there: two bytes of data, position 3. EndOfData
// is then false although nothing is left, so a loop that waits for it is stopped by the next read
// throwing.
TEST(NetDataReader, UntilZeroWithoutATerminatorEndsOnePastTheData) {
    const Bytes source{0x61, 0x62};
    NetDataReader reader(source);
    EXPECT_EQ(reader.GetStringUntilZero(), "ab");
    EXPECT_EQ(reader.Position(), 3);
    EXPECT_FALSE(reader.EndOfData());
    EXPECT_THROW(reader.GetByte(), Platform::Exception);
}

struct DecodeCase {
    const char* name;
    Bytes bytes;
    std::string expected;
};

class NetDataReaderDecoding : public testing::TestWithParam<DecodeCase> {};

// Ill-formed UTF-8 never fails: each maximal bad subpart becomes one U+FFFD.
TEST_P(NetDataReaderDecoding, ReplacesIllFormedSequences) {
    const DecodeCase& c = GetParam();
    // The prefix counts the raw bytes, bad ones included, not the length of the repaired text.
    NetDataWriter lengthPrefix;
    lengthPrefix.Put(static_cast<std::int32_t>(c.bytes.size()));
    const Bytes source = Concat(lengthPrefix.CopyData(), c.bytes);
    NetDataReader reader(source);
    // Compared as hex so that a mismatch in unprintable bytes can be read in the test output.
    EXPECT_EQ(Hex(Of(reader.GetString())), Hex(Of(c.expected)));
    EXPECT_TRUE(reader.EndOfData());
}

// E1 80 is a valid beginning, so it is replaced as one unit and the A after it survives. C0 cannot
// begin a sequence and A0 cannot follow ED, so there each byte is replaced by itself. Some
// literals are split because a hex escape swallows any hex digits after it: \xBD directly followed
// by b would be read as one escape.
INSTANTIATE_TEST_SUITE_P(
    Utf8, NetDataReaderDecoding,
    testing::Values(
        DecodeCase{"WellFormedFourByte", {0xF0, 0x9F, 0x98, 0x80}, "\xF0\x9F\x98\x80"},
        DecodeCase{"LoneContinuation",
                   {0x61, 0x80, 0x62},
                   "a\xEF\xBF\xBD"
                   "b"},
        DecodeCase{"InvalidByte", {0xFF}, "\xEF\xBF\xBD"}, DecodeCase{"TruncatedAtEnd", {0x61, 0xC3}, "a\xEF\xBF\xBD"},
        DecodeCase{"TruncatedThreeByteIsOneReplacement",
                   {0xE1, 0x80, 0x41},
                   "\xEF\xBF\xBD"
                   "A"},
        DecodeCase{"Overlong", {0xC0, 0x80}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        DecodeCase{"Surrogate", {0xED, 0xA0, 0x80}, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        DecodeCase{"AboveU10FFFF", {0xF4, 0x90, 0x80, 0x80}, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        DecodeCase{
            "AsciiRunThenBad", {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 0xFE, 'j'}, "abcdefghi\xEF\xBF\xBDj"},
        DecodeCase{"WellFormedMixedPastAsciiRuns",
                   {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h',  0xC3, 0xB6, 'i',
                    'j', 'k', 'l', 'm', 'n', 'o', 'p', 0xE2, 0x82, 0xAC},
                   "abcdefgh\xC3\xB6ijklmnop\xE2\x82\xAC"},
        DecodeCase{"CutAfterALongAsciiRun",
                   {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 0xE2, 0x82},
                   "abcdefghi\xEF\xBF\xBD"}),
    Tests::Persistence::CaseName{});

// What comes back is the repaired text, not the raw bytes put in: the lone C3 gives one
// replacement and F4 90 80 80 gives four, as F4 cannot be followed by 90. The three string forms
// must agree on it.
TEST(NetDataReader, IllFormedTextReadsBackAsWritten) {
    NetDataWriter writer;
    const std::string text("x\xC3y\xF4\x90\x80\x80z");
    writer.Put(text);
    writer.PutStringByte(text);
    writer.PutStringOptimal(text);
    NetDataReader reader(writer.Data());
    const std::string first = reader.GetString();
    EXPECT_EQ(reader.GetStringByte(), first);
    EXPECT_EQ(reader.GetStringOptimal(), first);
    EXPECT_EQ(first, "x\xEF\xBF\xBDy\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz");
}

TEST(NetDataReader, RoundTripsEveryValueKind) {
    NetDataWriter writer(true, 1);
    // Too long for a one-byte length, so it takes the escaped form with a two-byte length. The 255
    // characters written below are the most a one-byte count can express.
    const std::string longText(300, 'q');
    writer.Put(std::uint8_t{200});
    writer.Put(true);
    writer.Put(std::numeric_limits<std::int16_t>::min());
    writer.Put(std::numeric_limits<std::uint16_t>::max());
    writer.Put(std::numeric_limits<std::int32_t>::min());
    writer.Put(std::numeric_limits<std::int64_t>::max());
    writer.Put(std::numeric_limits<float>::denorm_min());
    writer.Put(-0.0);
    writer.Put(std::numeric_limits<double>::quiet_NaN());
    writer.Put("caf\xC3\xA9");
    writer.PutStringByte(std::string(255, 'b'));
    writer.PutStringOptimal(longText);
    writer.PutBytesWithLength(Bytes{0, 255, 0});

    const Bytes bytes = writer.CopyData();
    NetDataReader reader(bytes);
    EXPECT_EQ(reader.GetByte(), 200);
    EXPECT_TRUE(reader.GetBool());
    EXPECT_EQ(reader.GetShort(), std::numeric_limits<std::int16_t>::min());
    EXPECT_EQ(reader.GetUShort(), std::numeric_limits<std::uint16_t>::max());
    EXPECT_EQ(reader.GetInt(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reader.GetLong(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(reader.GetFloat(), std::numeric_limits<float>::denorm_min());
    const double negativeZero = reader.GetDouble();
    // -0.0 equals 0.0, so the sign bit has to be checked separately. NaN does not equal itself,
    // hence isnan for the value after it.
    EXPECT_TRUE(negativeZero == 0.0 && std::signbit(negativeZero));
    EXPECT_TRUE(std::isnan(reader.GetDouble()));
    EXPECT_EQ(reader.GetString(), "caf\xC3\xA9");
    EXPECT_EQ(reader.GetStringByte(), std::string(255, 'b'));
    EXPECT_EQ(reader.GetStringOptimal(), longText);
    EXPECT_EQ(reader.GetBytesWithLength(), (Bytes{0, 255, 0}));
    EXPECT_TRUE(reader.EndOfData());
}

TEST(NetDataReader, SetSourceWithOffsetKeepsTheFullLengthAsDataSize) {
    Bytes source(20);
    // Each byte holds its own index, so the value read tells where the reader was.
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<std::uint8_t>(i);
    NetDataReader reader;
    reader.SetSource(source, 5);
    EXPECT_EQ(reader.Position(), 5);
    EXPECT_EQ(reader.Offset(), 5);
    EXPECT_EQ(reader.DataSize(), 20);
    EXPECT_EQ(reader.GetByte(), 5);
    // Position 6 after one byte, plus 14, is 20. The end is measured from the start of the array
    // and not from the offset.
    reader.Skip(14);
    EXPECT_TRUE(reader.EndOfData());
}

// The array must therefore outlive the reader and must not be reallocated while it is in use.
TEST(NetDataReader, ReadsTheSourceInPlace) {
    Bytes source{1, 0, 0, 0};
    NetDataReader reader(source);
    source[0] = 9; // the reader borrows the array, it does not copy it
    EXPECT_EQ(reader.GetInt(), 9);
}

TEST(NetDataReader, WithoutASourceEveryReadFails) {
    NetDataReader reader;
    EXPECT_THROW(reader.GetByte(), Platform::Exception);
    EXPECT_THROW(reader.GetString(), Platform::Exception);
    EXPECT_THROW(reader.GetStringUntilZero(), Platform::Exception);
    EXPECT_EQ(reader.AvailableBytes(), 0);

    const Bytes source{1, 2, 3};
    reader.SetSource(source, 2);
    // Clear drops the source and resets position and size, but the offset keeps its last value of
    // 2.
    reader.Clear();
    EXPECT_EQ(reader.Position(), 0);
    EXPECT_EQ(reader.DataSize(), 0);
    EXPECT_EQ(reader.Offset(), 2);
    EXPECT_TRUE(reader.EndOfData());
    EXPECT_THROW(reader.GetByte(), Platform::Exception);
}

struct HostileCase {
    const char* name;
    Bytes source;
    std::function<void(NetDataReader&)> read;
};

class NetDataReaderHostile : public testing::TestWithParam<HostileCase> {};

// A failing read leaves the position at the start of the value it could not read.
TEST_P(NetDataReaderHostile, FailsWithoutMoving) {
    NetDataReader reader(GetParam().source);
    EXPECT_THROW(GetParam().read(reader), Platform::Exception);
    EXPECT_EQ(reader.Position(), 0);
    // Repeats the read to check the narrower exception type. This works because the failed attempt
    // did not move, so the second one meets the same bytes.
    EXPECT_THROW(GetParam().read(reader), Platform::DataException) << "bad bytes are a data error";
}

// Negative lengths are refused for byte blocks and for the escaped string form, where 00 80 is
// -32768, whereas GetString takes a negative count as empty. StringOptimalEscapeCut has one of the
// two length bytes after FF; the reader must return to the FF and not stay behind it.
INSTANTIATE_TEST_SUITE_P(
    Inputs, NetDataReaderHostile,
    testing::Values(
        HostileCase{"ShortInt", {1, 2, 3}, [](auto& r) { r.GetInt(); }},
        HostileCase{"ShortLong", Bytes(7), [](auto& r) { r.GetLong(); }},
        HostileCase{"EmptyByte", {}, [](auto& r) { r.GetByte(); }},
        HostileCase{"HugeStringCount", {0xFF, 0xFF, 0xFF, 0x7F, 0x61}, [](auto& r) { r.GetString(); }},
        HostileCase{"StringOneByteShort", {3, 0, 0, 0, 0x61, 0x62}, [](auto& r) { r.GetString(); }},
        HostileCase{"StringByteShort", {10, 0x61}, [](auto& r) { r.GetStringByte(); }},
        HostileCase{"StringOptimalShort", {5, 0x61}, [](auto& r) { r.GetStringOptimal(); }},
        HostileCase{"StringOptimalEscapeCut", {0xFF, 0x01}, [](auto& r) { r.GetStringOptimal(); }},
        HostileCase{"StringOptimalNegative", {0xFF, 0x00, 0x80, 0x61}, [](auto& r) { r.GetStringOptimal(); }},
        HostileCase{"StringOptimalEscapedShort", {0xFF, 0x10, 0x00, 0x61}, [](auto& r) { r.GetStringOptimal(); }},
        HostileCase{"BytesNegative", {0xFF, 0xFF, 0xFF, 0xFF}, [](auto& r) { r.GetBytesWithLength(); }},
        HostileCase{"BytesHuge", {0xFF, 0xFF, 0xFF, 0x7F, 1, 2}, [](auto& r) { r.GetBytesWithLength(); }},
        HostileCase{"BytesShort", {3, 0, 0, 0, 1, 2}, [](auto& r) { r.GetBytesWithLength(); }}),
    Tests::Persistence::CaseName{});

// The record is 8 + 8 + 4 + 303 + 7 + 4 = 334 bytes long, and each shorter length must throw in
// one of the six reads. Cuts from 330 to 333 get as far as the float. GetStringUntilZero has no
// place here, as it accepts a missing terminator.
TEST(NetDataReader, EveryCutOfARecordFailsCleanly) {
    NetDataWriter writer;
    writer.Put(std::int64_t{1});
    writer.Put("name");
    writer.PutStringByte("key");
    writer.PutStringOptimal(std::string(300, 'o'));
    writer.PutBytesWithLength(Bytes{1, 2, 3});
    writer.Put(2.5f);
    const Bytes whole = writer.CopyData();

    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        // A copy of exactly `cut` bytes, so the sanitizer sees any read past its end.
        const Bytes truncated(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        NetDataReader reader(truncated);
        EXPECT_THROW(
            {
                reader.GetLong();
                reader.GetString();
                reader.GetStringByte();
                reader.GetStringOptimal();
                reader.GetBytesWithLength();
                reader.GetFloat();
            },
            Platform::Exception)
            << "cut at " << cut;
    }
}

TEST(NetDataReader, SkipMovesUncheckedAndTheNextReadChecks) {
    const Bytes source{1, 2, 3, 4};
    NetDataReader reader(source);
    reader.Skip(10);
    EXPECT_EQ(reader.Position(), 10);
    // The remainder would be 4 - 10, but it is reported as 0 and not as a negative number.
    EXPECT_EQ(reader.AvailableBytes(), 0);
    EXPECT_THROW(reader.GetByte(), Platform::Exception);
    // 10 - 12 puts the position at -2. The following Skip of 3 brings it to 1, where the byte 2 is
    // stored, so a position outside the array can be recovered from.
    reader.Skip(-12);
    EXPECT_THROW(reader.GetByte(), Platform::Exception); // before the array
    EXPECT_THROW(reader.GetStringUntilZero(), Platform::Exception);
    reader.Skip(3);
    EXPECT_EQ(reader.GetByte(), 2);
    // 2 + 2147483647 does not fit in 32 bits. This is the one thing Skip refuses here, and the
    // position stays at 2.
    EXPECT_THROW(reader.Skip(std::numeric_limits<std::int32_t>::max()), Platform::Exception);
    EXPECT_EQ(reader.Position(), 2);
}

TEST(NetDataReader, UntilZeroPastTheEndReadsEmpty) {
    const Bytes source{0x61};
    NetDataReader reader(source);
    // Position 3 lies behind the single byte. Reading gives an empty string and still moves on by
    // one for the absent terminator, to 4; a position before the array throws instead.
    reader.Skip(3);
    EXPECT_EQ(reader.GetStringUntilZero(), "");
    EXPECT_EQ(reader.Position(), 4);
}

TEST(NetDataReader, HostileLengthsThrowBeforeAllocating) {
    // Two bytes that claim 2 GiB; the reader must not try to allocate it.
    const Bytes source = Concat({0xFF, 0xFF, 0xFF, 0x7F}, Repeat(0x61, 2));
    NetDataReader reader(source);
    // The claimed length must show up in the message. A failed allocation would raise another
    // exception type, which the handler below does not catch, so the test would fail.
    try {
        reader.GetBytesWithLength();
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(error.Message().find("2147483647"), std::string::npos) << error.Message();
    }
}

} // namespace
