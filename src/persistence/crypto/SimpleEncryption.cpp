/*
 * Enciphers and deciphers runs of 16-byte blocks in place with a four-word key and a byte
 * substitution table. The constructor checks the table, derives its inverse and the lookup tables,
 * and fixes the path that later calls take. EncryptArray and DecryptArray check their ranges, load
 * the key and call Run, which hands whole steps to a vector path and the rest to the portable
 * lanes. Each block is transformed on its own with the same key, so how a range is divided does
 * not change the result.
 */
#include "persistence/crypto/SimpleEncryption.h"

#include "persistence/binary/LittleEndian.h"
#include "persistence/crypto/SimpleEncryptionAvx2.h"
#include "persistence/crypto/SimpleEncryptionSlots.h"
#include "persistence/crypto/SimpleEncryptionWide.h"
#include "platform/core/Exception.h"

#include <bit>
#include <string>

namespace Ecs {

namespace LittleEndian = QuorvelLib::Utils::LittleEndian;

namespace {

// Several blocks go through the rounds together. An enciphering round is one long dependency chain
// per block, so many blocks are interleaved; the steps of a deciphering round are independent of
// each other, so two blocks already keep the core busy.
constexpr int EncryptBatch = 6;
constexpr int DecryptBatch = 2;

// Rotates right by 11 bits: 1 becomes 0x00200000, with bit 0 moving to bit 21.
constexpr std::uint32_t Rotate(std::uint32_t word) { return std::rotr(word, 11); }

// Indexed by word first and block second, so the same word of all N blocks lies side by side.
template <int N>
using Lanes = std::uint32_t[4][N];

template <int N>
inline void LoadLanes(Lanes<N>& words, const std::uint8_t* bytes) {
    for (int i = 0; i < N; ++i) {
        // Word w of block i starts at byte i * 16 + w * 4: word 2 of block 1 is at byte 24.
        // Loading as little-endian gives the same words on any machine.
        for (int w = 0; w < 4; ++w) words[w][i] = LittleEndian::Load<std::uint32_t>(bytes + i * 16 + w * 4);
    }
}

template <int N>
inline void StoreLanes(const Lanes<N>& words, std::uint8_t* bytes) {
    for (int i = 0; i < N; ++i) {
        for (int w = 0; w < 4; ++w) LittleEndian::Store(bytes + i * 16 + w * 4, words[w][i]);
    }
}

// The round number is a template parameter, so the recursion unrolls at compile time. The slots
// say which word plays which part in round R, and no words need to be moved between rounds.
template <int R, int N, typename Substitute>
inline void EncryptRounds(Lanes<N>& v, const std::uint32_t* roundKeys, const Substitute& substitute) {
    if constexpr (R < SimpleEncryption::RoundCount) {
        using S = SimpleEncryptionSlots<R>;
        for (int i = 0; i < N; ++i) {
            // Each step uses the word the step before has just changed, so the order of these four
            // lines is part of the cipher.
            v[S::First][i] = substitute(v[S::First][i]) ^ roundKeys[R];
            v[S::Second][i] += Rotate(v[S::First][i]);
            v[S::Third][i] += Rotate(v[S::Second][i]);
            v[S::Fourth][i] += Rotate(v[S::Third][i]);
        }
        EncryptRounds<R + 1, N>(v, roundKeys, substitute);
    }
}

template <int R, int N, typename Substitute>
inline void DecryptRounds(Lanes<N>& v, const std::uint32_t* roundKeys, const Substitute& substituteInverse) {
    // Counts down and ends when R reaches -1, after round 0 has been undone.
    if constexpr (R >= 0) {
        using S = SimpleEncryptionSlots<R>;
        for (int i = 0; i < N; ++i) {
            // Undoes the enciphering steps last to first. Third must still hold its enciphered
            // value when it is taken out of Fourth, and the same holds for each pair below.
            v[S::Fourth][i] -= Rotate(v[S::Third][i]);
            v[S::Third][i] -= Rotate(v[S::Second][i]);
            v[S::Second][i] -= Rotate(v[S::First][i]);
            // The key is removed before the inverse substitution because enciphering adds it after
            // the substitution.
            v[S::First][i] = substituteInverse(v[S::First][i] ^ roundKeys[R]);
        }
        DecryptRounds<R - 1, N>(v, roundKeys, substituteInverse);
    }
}

std::array<std::uint32_t, SimpleEncryption::RoundCount> RoundKeys(const SimpleEncryption::Block& key) {
    std::array<std::uint32_t, SimpleEncryption::RoundCount> roundKeys{};
    // The key words are used in turn, each mixed with the round number: round 5 uses 5 ^ key[1].
    for (std::uint32_t r = 0; r < roundKeys.size(); ++r) roundKeys[r] = r ^ key[r % 4];
    return roundKeys;
}

} // namespace

bool SimpleEncryption::Supports(Path path) {
    switch (path) {
    case Path::Portable:
        return true;
    case Path::Avx2:
        return SimpleEncryptionAvx2::Available();
    case Path::Avx512:
        return SimpleEncryptionWide::Available();
    }
    // Reached only by a value that is not one of the named paths, which the constructor then
    // refuses.
    return false;
}

SimpleEncryption::Path SimpleEncryption::Fastest() {
    // Looked up once: the processor does not change under a running game.
    static const Path fastest = Supports(Path::Avx512) ? Path::Avx512
                                : Supports(Path::Avx2) ? Path::Avx2
                                                       : Path::Portable;
    return fastest;
}

SimpleEncryption::SimpleEncryption(const SimpleEncryptionSettings& settings) : SimpleEncryption(settings, Fastest()) {}

SimpleEncryption::SimpleEncryption(const SimpleEncryptionSettings& settings, Path path)
    : _substitutionBox(settings.SubstitutionBox), _path(path) {
    // Run does not test the processor again, so an unsupported path has to be stopped here.
    if (!Supports(path)) {
        throw Platform::Exception("SimpleEncryption: this processor does not run the cipher path " +
                                  std::to_string(static_cast<int>(path)));
    }
    std::array<std::uint8_t, 256>& inverse = _inverseSubstitutionBox;
    std::array<bool, 256> seen{};
    for (int x = 0; x < 256; ++x) {
        const std::uint8_t y = settings.SubstitutionBox[static_cast<std::size_t>(x)];
        // 256 inputs without a repeated output cover all 256 byte values. That makes the table
        // reversible and leaves no entry of the inverse unset.
        if (seen[y]) {
            throw Platform::Exception("SimpleEncryption: the substitution table is not a permutation (" +
                                      std::to_string(y) + " appears twice)");
        }
        seen[y] = true;
        inverse[y] = static_cast<std::uint8_t>(x);
    }
    // Stores each substituted byte already shifted to its place in the word: an output of 0x1F at
    // position 2 is kept as 0x001F0000. Results for the four positions can then be combined
    // without further shifts.
    for (std::size_t position = 0; position < 4; ++position) {
        for (std::size_t x = 0; x < 256; ++x) {
            _forward[position][x] = static_cast<std::uint32_t>(settings.SubstitutionBox[x]) << (8 * position);
            _inverse[position][x] = static_cast<std::uint32_t>(inverse[x]) << (8 * position);
        }
    }
}

void SimpleEncryption::CheckArguments(std::size_t dataSize, std::int32_t start, std::int32_t length,
                                      std::size_t keySize, std::int32_t startKey, std::int32_t keyUnitsNeeded) {
    // Comes first because the casts below rely on a positive length. 32 passes; 0 and 20 are
    // refused.
    if (length <= 0 || length % BlockSize != 0) throw Platform::Exception("Should be larger than 0 and round by 16");
    // Added in 64 bits, so a large start plus a large length cannot wrap around and pass.
    if (start < 0 || static_cast<std::uint64_t>(start) + static_cast<std::uint64_t>(length) > dataSize) {
        throw Platform::Exception("SimpleEncryption: the range of " + std::to_string(length) + " bytes from " +
                                  std::to_string(start) + " is outside an array of " + std::to_string(dataSize) +
                                  " bytes");
    }
    // Counted in elements of the key's own type: 4 for a key of words, 16 for a key of bytes.
    if (startKey < 0 || static_cast<std::uint64_t>(startKey) + static_cast<std::uint64_t>(keyUnitsNeeded) > keySize) {
        throw Platform::Exception("SimpleEncryption: the key from " + std::to_string(startKey) + " needs " +
                                  std::to_string(keyUnitsNeeded) + " elements; it has " + std::to_string(keySize));
    }
}

void SimpleEncryption::EncryptArray(std::span<std::uint8_t> data, std::int32_t start, std::int32_t length,
                                    std::span<const std::uint32_t> key, std::int32_t startKey) const {
    CheckArguments(data.size(), start, length, key.size(), startKey, 4);
    const auto first = static_cast<std::size_t>(startKey);
    Run<true>(data, start, length, Block{key[first], key[first + 1], key[first + 2], key[first + 3]});
}

void SimpleEncryption::EncryptArray(std::span<std::uint8_t> data, std::int32_t start, std::int32_t length,
                                    std::span<const std::uint8_t> key, std::int32_t startKey) const {
    CheckArguments(data.size(), start, length, key.size(), startKey, 16);
    const std::uint8_t* words = key.data() + startKey;
    // Little-endian loads make a byte key equal to the word key with the same layout: the bytes 1,
    // 0, 0, 0 give the word 1.
    Run<true>(data, start, length,
              Block{LittleEndian::Load<std::uint32_t>(words), LittleEndian::Load<std::uint32_t>(words + 4),
                    LittleEndian::Load<std::uint32_t>(words + 8), LittleEndian::Load<std::uint32_t>(words + 12)});
}

void SimpleEncryption::DecryptArray(std::span<std::uint8_t> data, std::int32_t start, std::int32_t length,
                                    std::span<const std::uint32_t> key, std::int32_t startKey) const {
    // Must name the same key and startKey that enciphered the data; a different key raises no
    // error and yields other bytes.
    CheckArguments(data.size(), start, length, key.size(), startKey, 4);
    const auto first = static_cast<std::size_t>(startKey);
    Run<false>(data, start, length, Block{key[first], key[first + 1], key[first + 2], key[first + 3]});
}

// The direction is a template parameter, so each instance holds the calls of one direction only.
template <bool Encrypt>
void SimpleEncryption::Run(std::span<std::uint8_t> data, std::int32_t start, std::int32_t length,
                           const Block& key) const {
    std::uint8_t* bytes = data.data() + start;
    std::int32_t blocks = length / BlockSize;
    // The vector paths take whole steps of their own size; the rest goes the portable way.
    if (_path != Path::Portable) {
        const std::size_t step =
            _path == Path::Avx512 ? SimpleEncryptionWide::BlocksPerStep : SimpleEncryptionAvx2::BlocksPerStep;
        // Rounds down to whole steps: if a step were 8 blocks, 21 blocks would give 16 here and
        // leave 5. A range shorter than one step gives 0.
        const auto stepBlocks = static_cast<std::size_t>(blocks) / step * step;
        // The vector paths get the plain table and the four key words, not the derived lookup
        // tables. Their output has to match the portable rounds, as one range may be split between
        // the two.
        const std::uint8_t* box = Encrypt ? _substitutionBox.data() : _inverseSubstitutionBox.data();
        if (_path == Path::Avx512) {
            if constexpr (Encrypt)
                SimpleEncryptionWide::Encrypt(bytes, stepBlocks, box, key.data());
            else
                SimpleEncryptionWide::Decrypt(bytes, stepBlocks, box, key.data());
        } else {
            if constexpr (Encrypt)
                SimpleEncryptionAvx2::Encrypt(bytes, stepBlocks, box, key.data());
            else
                SimpleEncryptionAvx2::Decrypt(bytes, stepBlocks, box, key.data());
        }
        // Moves past what the vector path has done, so the loops below neither repeat nor skip a
        // block.
        blocks -= static_cast<std::int32_t>(stepBlocks);
        bytes += stepBlocks * BlockSize;
    }
    constexpr int lanes = Encrypt ? EncryptBatch : DecryptBatch;
    // Whole batches first, then single blocks: on the portable path 20 blocks are enciphered as
    // three batches of 6 and two single blocks.
    for (; blocks >= lanes; blocks -= lanes, bytes += lanes * BlockSize) {
        if constexpr (Encrypt)
            EncryptLanes<lanes>(bytes, key);
        else
            DecryptLanes<lanes>(bytes, key);
    }
    for (; blocks > 0; --blocks, bytes += BlockSize) {
        if constexpr (Encrypt)
            EncryptLanes<1>(bytes, key);
        else
            DecryptLanes<1>(bytes, key);
    }
}

template <int N>
void SimpleEncryption::EncryptLanes(std::uint8_t* bytes, const Block& key) const {
    const auto substitute = [this](std::uint32_t word) { return Substitute(word); };
    const auto roundKeys = RoundKeys(key);
    Lanes<N> v;
    LoadLanes<N>(v, bytes);
    EncryptRounds<0, N>(v, roundKeys.data(), substitute);
    for (int i = 0; i < N; ++i) {
        // A closing layer after the last round: every word is substituted once more and mixed with
        // its key word, without a round number.
        for (int w = 0; w < 4; ++w) v[w][i] = Substitute(v[w][i]) ^ key[static_cast<std::size_t>(w)];
    }
    StoreLanes<N>(v, bytes);
}

template <int N>
void SimpleEncryption::DecryptLanes(std::uint8_t* bytes, const Block& key) const {
    const auto substituteInverse = [this](std::uint32_t word) { return SubstituteInverse(word); };
    const auto roundKeys = RoundKeys(key);
    Lanes<N> v;
    LoadLanes<N>(v, bytes);
    for (int i = 0; i < N; ++i) {
        // The closing layer was applied last, so it is undone before any round, again with the key
        // removed ahead of the inverse substitution.
        for (int w = 0; w < 4; ++w) v[w][i] = SubstituteInverse(v[w][i] ^ key[static_cast<std::size_t>(w)]);
    }
    DecryptRounds<RoundCount - 1, N>(v, roundKeys.data(), substituteInverse);
    StoreLanes<N>(v, bytes);
}

// Goes through bytes to reuse the one-block lanes, so it takes the portable route whatever path
// was chosen. Storing and loading with the same byte order keeps the word values intact.
void SimpleEncryption::EncryptBlock(Block& block, const Block& key) const {
    std::array<std::uint8_t, BlockSize> bytes{};
    for (std::size_t i = 0; i < 4; ++i) LittleEndian::Store(bytes.data() + 4 * i, block[i]);
    EncryptLanes<1>(bytes.data(), key);
    for (std::size_t i = 0; i < 4; ++i) block[i] = LittleEndian::Load<std::uint32_t>(bytes.data() + 4 * i);
}

// The inverse of EncryptBlock for the same key, also on the portable route.
void SimpleEncryption::DecryptBlock(Block& block, const Block& key) const {
    std::array<std::uint8_t, BlockSize> bytes{};
    for (std::size_t i = 0; i < 4; ++i) LittleEndian::Store(bytes.data() + 4 * i, block[i]);
    DecryptLanes<1>(bytes.data(), key);
    for (std::size_t i = 0; i < 4; ++i) block[i] = LittleEndian::Load<std::uint32_t>(bytes.data() + 4 * i);
}

} // namespace Ecs
