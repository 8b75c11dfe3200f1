/*
 * Holds a cipher that works in place on 16-byte blocks to pinned bytes, to its own inverse and to
 * agreement between its processor-specific paths. A SimpleEncryption is built from settings, which
 * carry the substitution table, and optionally from a path; EncryptArray and DecryptArray then
 * take a byte range, a key and the place in the key to start from. Deciphering gives the data back
 * only with the same range, key and table. The fixture tests use the default cipher, while the
 * path suite repeats its checks on each path and skips those the processor cannot run.
 */
#include "persistence/crypto/SimpleEncryption.h"
#include "platform/core/Exception.h"
#include "platform/engine/SeededRandom.h"
#include "support/persistence/Bytes.h"
#include "support/persistence/CaseName.h"

#include <gtest/gtest.h>

namespace {

using Ecs::SimpleEncryption;
using Ecs::SimpleEncryptionSettings;
using Tests::Persistence::Bytes;
using Tests::Persistence::Hex;

// Bytes that count up from 0 and wrap after 255. Tests also call it a second time to get the
// expected plain data back.
Bytes Counting(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i);
    return bytes;
}

class SimpleEncryptionTest : public testing::Test {
protected:
    SimpleEncryption _cipher;
    // A reference and not a copy, so Defaults() has to hand out settings that outlive the fixture.
    const std::array<std::uint32_t, 8>& _fileKey = SimpleEncryptionSettings::Defaults().FileKey;
};

// Pins the compiled-in table and file key: changing either makes every existing save unreadable.
TEST_F(SimpleEncryptionTest, KnownAnswersOfTheDefaults) {
    EXPECT_EQ(_fileKey, (std::array<std::uint32_t, 8>{0x6633379Du, 0x902D35B6u, 0x913EBDC9u, 0x3BBD1CBBu, 0x9DAD544Bu,
                                                      0x19F477D1u, 0x50F8BD6Du, 0x93E830EAu}));
    // Pins the word substitution by itself, with no key involved, so a changed table can be told
    // apart from a changed key.
    EXPECT_EQ(_cipher.Substitute(0x03020100u), 0x058D37F0u);

    Bytes data = Counting(32);
    // Two blocks under the first four of the eight key words; the block form further down gives
    // the same first block from just those four.
    _cipher.EncryptArray(data, 0, 32, std::span<const std::uint32_t>(_fileKey), 0);
    EXPECT_EQ(Hex(data), "2F FB 18 B2 53 2F E8 65 E1 4E 2F D8 A0 9B 92 8B "
                         "E1 B6 85 02 E1 7B C0 CE 7F B6 99 23 32 9D 76 FC");

    Bytes zero(16);
    _cipher.EncryptArray(zero, 0, 16, std::vector<std::uint32_t>{0, 0, 0, 0}, 0);
    EXPECT_EQ(Hex(zero), "A4 AB 5F 55 60 9D 4E C5 F9 6E 50 4E 4F 4E 11 E8");
}

// Checked in both directions, since the table and its inverse are separate lookups and each must
// undo the other. The words include all bits clear, all bits set and a set top bit.
TEST_F(SimpleEncryptionTest, SubstitutionsAreInverse) {
    for (std::uint32_t word : {0u, 0xFFFFFFFFu, 0x12345678u, 0x80000001u}) {
        EXPECT_EQ(_cipher.SubstituteInverse(_cipher.Substitute(word)), word);
        EXPECT_EQ(_cipher.Substitute(_cipher.SubstituteInverse(word)), word);
    }
}

TEST_F(SimpleEncryptionTest, RoundTripsOverRandomRangesAndTouchesNothingOutside) {
    // A fixed seed gives the same sequence on each run, so a failing iteration can be repeated.
    Platform::Engine::SeededRandom random(20240611u);
    for (int iteration = 0; iteration < 300; ++iteration) {
        const std::int32_t blocks = random.Range(1, 71);
        const std::int32_t length = blocks * 16;
        // The start need not be a multiple of 16, so blocks are also read and written at unaligned
        // places.
        const std::int32_t start = random.Range(0, 38);
        const std::int32_t tail = random.Range(0, 6);
        // A key uses four words from its start. Six words therefore allow starts 0 to 2, and a
        // larger one would be refused.
        std::vector<std::uint32_t> key(6);
        for (auto& word : key) word = static_cast<std::uint32_t>(random.NextBits());
        const std::int32_t startKey = random.Range(0, 3);

        Bytes original(static_cast<std::size_t>(start + length + tail));
        for (auto& b : original) b = static_cast<std::uint8_t>(random.NextBits());
        Bytes data = original;

        _cipher.EncryptArray(data, start, length, key, startKey);
        // The bytes before and behind the range are compared right after enciphering; after
        // deciphering, a stray write that had been undone would no longer show.
        EXPECT_TRUE(std::equal(original.begin(), original.begin() + start, data.begin()));
        EXPECT_TRUE(std::equal(original.end() - tail, original.end(), data.end() - tail));
        // Without this, a cipher that did nothing in both directions would pass the round trip.
        EXPECT_NE(data, original);
        _cipher.DecryptArray(data, start, length, key, startKey);
        ASSERT_EQ(data, original) << "length " << length << " start " << start;
    }
}

TEST_F(SimpleEncryptionTest, OnlyTheRangeChanges) {
    const Bytes original = Counting(20);
    Bytes data = original;
    _cipher.EncryptArray(data, 2, 16, std::span<const std::uint32_t>(_fileKey), 0);
    for (std::size_t i = 0; i < data.size(); ++i) {
        // The range covers indexes 2 to 17, so two bytes in front of it and two behind it must
        // stay as they were.
        if (i < 2 || i >= 18) {
            EXPECT_EQ(data[i], original[i]) << i;
        }
    }
    // Compares the range as a whole, because a single byte may happen to encipher to its own
    // value.
    EXPECT_FALSE(std::equal(original.begin() + 2, original.begin() + 18, data.begin() + 2));
}

// Blocks are independent; this also holds the batched path (eight blocks at once) to the single one.
TEST_F(SimpleEncryptionTest, EachBlockDependsOnlyOnItselfAndTheKey) {
    // 19 blocks are two groups of eight and three left over, so both the batched and the single
    // form have work to do.
    Bytes data(16 * 19);
    // The first term repeats in each block and the second grows by one every 48 bytes, so three
    // neighbouring blocks are alike and the next three differ from them.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>((i % 16) * 7 + (i / 48));
    Bytes batched = data;
    _cipher.EncryptArray(batched, 0, static_cast<std::int32_t>(batched.size()),
                         std::span<const std::uint32_t>(_fileKey), 0);
    for (std::int32_t block = 0; block < 19; ++block) {
        Bytes single(data.begin() + block * 16, data.begin() + block * 16 + 16);
        _cipher.EncryptArray(single, 0, 16, std::span<const std::uint32_t>(_fileKey), 0);
        ASSERT_TRUE(std::equal(single.begin(), single.end(), batched.begin() + block * 16)) << block;
    }
    // Blocks 0 to 2 hold the same plain bytes, so they encipher alike.
    EXPECT_TRUE(std::equal(batched.begin(), batched.begin() + 16, batched.begin() + 16));
}

using Path = SimpleEncryption::Path;

// Gives each path a readable test name; test names must be unique and may not contain spaces or
// punctuation. SetUp also uses it for the skip message.
std::string PathName(const testing::TestParamInfo<Path>& info) {
    switch (info.param) {
    case Path::Portable:
        return "Portable";
    case Path::Avx2:
        return "Avx2";
    case Path::Avx512:
        return "Avx512";
    }
    return "Unknown";
}

// FNV-1a, enough to pin many blocks of output in one number.
std::uint64_t Digest(const Bytes& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    // The exclusive or has to come before the multiplication; the other order is a different hash.
    // The product wraps at 64 bits, which is well defined for unsigned numbers.
    for (const std::uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
    return hash;
}

// Every path must give the same bytes, so each one runs the same checks where the processor has it.
class SimpleEncryptionPath : public testing::TestWithParam<Path> {
protected:
    // Skipping here keeps the test body from running. That matters because building a cipher for
    // an unsupported path throws.
    void SetUp() override {
        if (!SimpleEncryption::Supports(GetParam())) {
            GTEST_SKIP() << "this processor does not run the " << PathName({GetParam(), 0}) << " cipher path";
        }
    }

    const std::array<std::uint32_t, 8>& _fileKey = SimpleEncryptionSettings::Defaults().FileKey;
};

// Pinned over whole vector steps (16 blocks on the wide path, 24 on the AVX2 one) and a tail, so the
// vector paths are held to known bytes and not only to each other.
TEST_P(SimpleEncryptionPath, KnownAnswersOverManyBlocks) {
    const SimpleEncryption cipher(SimpleEncryptionSettings::Defaults(), GetParam());
    // Makes sure that the requested path is really the one in use, as otherwise the checks below
    // could pass on another path's output.
    EXPECT_EQ(cipher.UsedPath(), GetParam());
    // 35 blocks are two steps of 16 with 3 left over, or one step of 24 with 11 left over.
    Bytes data = Counting(16 * 35);
    cipher.EncryptArray(data, 0, 16 * 35, std::span<const std::uint32_t>(_fileKey), 0);
    // The first two blocks are the short known answer's, now enciphered inside a vector step.
    EXPECT_EQ(Hex(Bytes(data.begin(), data.begin() + 32)), "2F FB 18 B2 53 2F E8 65 E1 4E 2F D8 A0 9B 92 8B "
                                                           "E1 B6 85 02 E1 7B C0 CE 7F B6 99 23 32 9D 76 FC");
    // One number serves all paths, so a path that differs in a single block, the tail included,
    // fails here.
    EXPECT_EQ(Digest(data), 6028799275278335665ull);
    cipher.DecryptArray(data, 0, 16 * 35, std::span<const std::uint32_t>(_fileKey), 0);
    EXPECT_EQ(data, Counting(16 * 35));
}

// Many whole steps of every vector path and a tail, under a key of its own, pinned to the bytes the
// portable path gives.
TEST_P(SimpleEncryptionPath, KnownAnswersOverManyStepsWithAnotherKey) {
    const SimpleEncryption cipher(SimpleEncryptionSettings::Defaults(), GetParam());
    const std::vector<std::uint32_t> key{0x01234567u, 0x89ABCDEFu, 0xF0E1D2C3u, 0xB4A59687u};
    // 384 blocks divide evenly by both 16 and 24, and the 7 extra ones leave a tail for either
    // step width.
    constexpr std::int32_t blocks = 16 * 24 + 7;
    Bytes plain(16 * blocks);
    // The first term alone repeats every 256 bytes, which is 16 blocks. Adding i / 256 makes those
    // groups differ, so a vector step that used the wrong group would change the digest.
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<std::uint8_t>(i * 167 + i / 256);
    Bytes data = plain;
    cipher.EncryptArray(data, 0, 16 * blocks, key, 0);
    EXPECT_EQ(Digest(data), 10415765371058309910ull);
    cipher.DecryptArray(data, 0, 16 * blocks, key, 0);
    EXPECT_EQ(data, plain);
}

// Enciphered on one path and deciphered on every other, over random lengths around and across the
// vector steps, random starts and keys: the bytes agree with the portable path's and come back whole.
TEST_P(SimpleEncryptionPath, AgreesWithEveryOtherPathOverALongRandomRun) {
    const SimpleEncryption cipher(SimpleEncryptionSettings::Defaults(), GetParam());
    const SimpleEncryption portable(SimpleEncryptionSettings::Defaults(), Path::Portable);
    std::vector<SimpleEncryption> others;
    // The list includes the portable path and also the path under test, so each result is
    // deciphered by its own path too.
    for (const Path other : {Path::Portable, Path::Avx2, Path::Avx512}) {
        if (SimpleEncryption::Supports(other)) others.emplace_back(SimpleEncryptionSettings::Defaults(), other);
    }
    Platform::Engine::SeededRandom random(77u);
    for (int iteration = 0; iteration < 200; ++iteration) {
        // The first 18 rounds use fixed block counts on and beside multiples of 16 and 24, such as
        // 47, 48 and 49. The 18 must equal the length of the list, since the iteration number
        // indexes it; later rounds draw a random count.
        const std::int32_t blocks = iteration < 18 ? std::array{1,  15, 16, 17, 23, 24, 25, 31,  32,
                                                                33, 47, 48, 49, 71, 72, 73, 100, 257}[iteration]
                                                   : random.Range(1, 1200);
        const std::int32_t start = random.Range(0, 40);
        std::vector<std::uint32_t> key(4);
        for (auto& word : key) word = static_cast<std::uint32_t>(random.NextBits());
        // Five bytes follow the range. The comparisons below take the whole array, so a write past
        // the last block or before the start is noticed as well.
        Bytes original(static_cast<std::size_t>(start + blocks * 16 + 5));
        for (auto& b : original) b = static_cast<std::uint8_t>(random.NextBits());

        Bytes expected = original;
        portable.EncryptArray(expected, start, blocks * 16, key, 0);
        Bytes data = original;
        cipher.EncryptArray(data, start, blocks * 16, key, 0);
        ASSERT_EQ(data, expected) << "blocks " << blocks << " start " << start;
        for (const SimpleEncryption& other : others) {
            // Each path gets a fresh copy of the enciphered bytes, because deciphering works in
            // place.
            Bytes back = data;
            other.DecryptArray(back, start, blocks * 16, key, 0);
            ASSERT_EQ(back, original) << "blocks " << blocks << " deciphered on path "
                                      << static_cast<int>(other.UsedPath());
        }
    }
}

// All three paths are listed on any processor, so one that cannot run is reported as skipped and
// does not vanish from the results.
INSTANTIATE_TEST_SUITE_P(Paths, SimpleEncryptionPath, testing::Values(Path::Portable, Path::Avx2, Path::Avx512),
                         PathName);

TEST(SimpleEncryption, TheDefaultIsTheFastestPathAndAnUnsupportedOneIsRefused) {
    EXPECT_EQ(SimpleEncryption().UsedPath(), SimpleEncryption::Fastest());
    EXPECT_TRUE(SimpleEncryption::Supports(SimpleEncryption::Fastest()));
    // AVX-512 takes precedence wherever it is supported, even when AVX2 is available too.
    if (SimpleEncryption::Supports(Path::Avx512)) {
        EXPECT_EQ(SimpleEncryption::Fastest(), Path::Avx512);
    }
    for (const Path path : {Path::Avx2, Path::Avx512}) {
        if (!SimpleEncryption::Supports(path)) {
            // An unsupported path is refused on construction, with no quiet fallback to a slower
            // one. The outer parentheses keep the comma inside the braces from splitting the
            // macro's arguments.
            EXPECT_THROW((SimpleEncryption{SimpleEncryptionSettings::Defaults(), path}), Platform::Exception);
        }
    }
}

TEST_F(SimpleEncryptionTest, ByteKeyMatchesWordKey) {
    const std::vector<std::uint32_t> words{0xDEADBEEF, 0x01234567, 0x89ABCDEF, 0x0F1E2D3C, 0x11111111};
    Bytes keyBytes{0xAA}; // key starts at byte 1
    for (const std::uint32_t word : words) {
        // Low byte first: 0xDEADBEEF becomes EF BE AD DE. This byte order is what makes the two
        // key forms equal.
        for (int i = 0; i < 4; ++i) keyBytes.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
    }
    Bytes byWords = Counting(48);
    Bytes byBytes = byWords;
    _cipher.EncryptArray(byWords, 0, 48, std::span<const std::uint32_t>(words).subspan(1), 0);
    // The key start counts in elements of the key that is passed, here bytes. Start 5 skips the
    // padding byte and the four bytes of the first word, which matches subspan(1) above, and the
    // 16 bytes from there end exactly at the end of the key.
    _cipher.EncryptArray(byBytes, 0, 48, std::span<const std::uint8_t>(keyBytes), 5);
    EXPECT_EQ(byBytes, byWords);
}

TEST_F(SimpleEncryptionTest, BlockOperationsMatchTheArrayForm) {
    const SimpleEncryption::Block key{_fileKey[0], _fileKey[1], _fileKey[2], _fileKey[3]};
    // The same 16 bytes as Counting(16), as little-endian words: 00 01 02 03 is 0x03020100. The
    // result matches the pinned array bytes in the same way, 2F FB 18 B2 being 0xB218FB2F.
    SimpleEncryption::Block block{0x03020100u, 0x07060504u, 0x0B0A0908u, 0x0F0E0D0Cu};
    _cipher.EncryptBlock(block, key);
    EXPECT_EQ(block, (SimpleEncryption::Block{0xB218FB2Fu, 0x65E82F53u, 0xD82F4EE1u, 0x8B929BA0u}));
    _cipher.DecryptBlock(block, key);
    EXPECT_EQ(block, (SimpleEncryption::Block{0x03020100u, 0x07060504u, 0x0B0A0908u, 0x0F0E0D0Cu}));
}

// One rejected call. The data is 64 bytes long in each case, so start and length are to be read
// against that size.
struct BadArguments {
    const char* name;
    std::int32_t start;
    std::int32_t length;
    std::size_t keyWords;
    std::int32_t startKey;
    const char* message; // exact, or empty for any error
};

class SimpleEncryptionArguments : public testing::TestWithParam<BadArguments> {};

// Checked before any block is touched, so a bad call leaves the data as it was.
TEST_P(SimpleEncryptionArguments, FailWithoutChangingTheData) {
    const BadArguments& c = GetParam();
    const SimpleEncryption cipher;
    const std::vector<std::uint32_t> key(c.keyWords, 0x5555AAAAu);
    const Bytes original = Counting(64);
    // Both directions have to apply the same checks.
    for (const bool decrypt : {false, true}) {
        Bytes data = original;
        try {
            if (decrypt)
                cipher.DecryptArray(data, c.start, c.length, key, c.startKey);
            else
                cipher.EncryptArray(data, c.start, c.length, key, c.startKey);
            // Records the failure without leaving the test, so the comparison of the data below
            // still runs.
            ADD_FAILURE() << "no error";
        } catch (const Platform::Exception& error) {
            // An empty message means that only the exception type is checked. Any other exception
            // type is not caught here and fails the test.
            if (*c.message != '\0') {
                EXPECT_EQ(error.Message(), c.message);
            }
        }
        EXPECT_EQ(data, original);
    }
}

// The range cases miss the 64 bytes in different ways: 16 + 64 is 80, and 2147483632 + 16 is one
// more than a 32-bit signed integer holds, so that bound cannot be checked with a plain 32-bit
// sum. Key start 5 of 8 leaves three words where four are needed.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimpleEncryptionArguments,
    testing::Values(BadArguments{"Length20", 0, 20, 4, 0, "Should be larger than 0 and round by 16"},
                    BadArguments{"Length0", 0, 0, 4, 0, "Should be larger than 0 and round by 16"},
                    BadArguments{"LengthMinus16", 0, -16, 4, 0, "Should be larger than 0 and round by 16"},
                    BadArguments{"RangePastTheEnd", 16, 64, 4, 0, ""}, BadArguments{"NegativeStart", -16, 32, 4, 0, ""},
                    BadArguments{"HugeStart", 2147483632, 16, 4, 0, ""}, BadArguments{"KeyTooShort", 0, 16, 3, 0, ""},
                    BadArguments{"KeyStartTooFar", 0, 16, 8, 5, ""},
                    BadArguments{"NegativeKeyStart", 0, 16, 8, -1, ""}),
    Tests::Persistence::CaseName{});

TEST(SimpleEncryption, ByteKeyNeedsSixteenBytesFromItsStart) {
    const SimpleEncryption cipher;
    const Bytes key(20, 1);
    Bytes data = Counting(16);
    // From byte 5 of 20 only 15 bytes remain, one too few; from byte 4, as in the last line,
    // exactly 16 do.
    EXPECT_THROW(cipher.EncryptArray(data, 0, 16, std::span<const std::uint8_t>(key), 5), Platform::Exception);
    EXPECT_EQ(data, Counting(16));
    EXPECT_NO_THROW(cipher.EncryptArray(data, 0, 16, std::span<const std::uint8_t>(key), 4));
}

TEST(SimpleEncryption, RefusesATableThatIsNotAPermutation) {
    // A copy, so the change below does not reach the defaults that other tests use.
    SimpleEncryptionSettings settings = SimpleEncryptionSettings::Defaults();
    // Entries 10 and 11 are now equal, so one byte value is missing from the table and the
    // substitution cannot be undone. The constructor has to notice this.
    settings.SubstitutionBox[10] = settings.SubstitutionBox[11];
    EXPECT_THROW(SimpleEncryption{settings}, Platform::Exception);
}

TEST(SimpleEncryption, AnotherTableGivesAnotherCipher) {
    SimpleEncryptionSettings settings = SimpleEncryptionSettings::Defaults();
    // Swapping two entries keeps the table a permutation, so the constructor accepts it.
    std::swap(settings.SubstitutionBox[0], settings.SubstitutionBox[1]);
    const SimpleEncryption other(settings);
    const SimpleEncryption defaults;
    Bytes a(16);
    Bytes b(16);
    defaults.EncryptArray(a, 0, 16, std::span<const std::uint32_t>(settings.FileKey), 0);
    other.EncryptArray(b, 0, 16, std::span<const std::uint32_t>(settings.FileKey), 0);
    // Input and key are the same for both ciphers, so the difference can come only from the table.
    EXPECT_NE(a, b);
    // Shows that the inverse is derived from the table that was passed in; with the default
    // inverse the block would not come back.
    other.DecryptArray(b, 0, 16, std::span<const std::uint32_t>(settings.FileKey), 0);
    EXPECT_EQ(b, Bytes(16));
}

} // namespace
