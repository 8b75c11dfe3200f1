#pragma once

#include "persistence/crypto/SimpleEncryptionSettings.h"

#include <array>
#include <cstdint>
#include <span>

namespace Ecs {

// The save file's block cipher: 16-byte blocks, each on its own, 8 rounds over four little-endian
// words with a 128-bit key, enciphered in place. It keeps no scratch state, so calls may overlap.
class SimpleEncryption {
public:
    static constexpr std::int32_t RoundCount = 8;
    static constexpr std::int32_t BlockSize = 16;
    using Block = std::array<std::uint32_t, 4>;

    // How whole runs of blocks go through the rounds; every path gives the same bytes.
    enum class Path : std::uint8_t {
        Portable, // general registers, any processor
        Avx2,     // 24 blocks at a time in 256-bit registers
        Avx512,   // 16 blocks at a time in 512-bit registers with byte permutes (AVX-512 VBMI)
    };

    // Whether this processor runs `path`.
    static bool Supports(Path path);
    // The fastest path this processor runs.
    static Path Fastest();

    // Throws when the table is not a permutation. Uses the fastest path the processor runs.
    explicit SimpleEncryption(const SimpleEncryptionSettings& settings = SimpleEncryptionSettings::Defaults());
    // Keeps to `path` so the paths can be compared; throws when the processor does not run it.
    SimpleEncryption(const SimpleEncryptionSettings& settings, Path path);

    Path UsedPath() const { return _path; }

    // `length` bytes of `data` from `start`, with the four key words from `startKey`. Every argument is
    // checked before the first byte changes.
    void EncryptArray(std::span<std::uint8_t> data, std::int32_t start, std::int32_t length,
                      std::span<const std::uint32_t> key, std::int32_t startKey) const;
    // Key word i is the little-endian word at byte startKey + 4i.
    void EncryptArray(std::span<std::uint8_t> data, std::int32_t start, std::int32_t length,
                      std::span<const std::uint8_t> key, std::int32_t startKey) const;
    void DecryptArray(std::span<std::uint8_t> data, std::int32_t start, std::int32_t length,
                      std::span<const std::uint32_t> key, std::int32_t startKey) const;

    void EncryptBlock(Block& block, const Block& key) const;
    void DecryptBlock(Block& block, const Block& key) const;

    std::uint32_t Substitute(std::uint32_t word) const { return Through(_forward, word); }
    std::uint32_t SubstituteInverse(std::uint32_t word) const { return Through(_inverse, word); }

private:
    // One table per byte position with the entry already shifted into place, so a word substitutes
    // with four loads and no shifts of the result.
    using WordTables = std::array<std::array<std::uint32_t, 256>, 4>;

    static std::uint32_t Through(const WordTables& tables, std::uint32_t word) {
        return tables[0][word & 0xFFu] | tables[1][(word >> 8) & 0xFFu] | tables[2][(word >> 16) & 0xFFu] |
               tables[3][word >> 24];
    }

    static void CheckArguments(std::size_t dataSize, std::int32_t start, std::int32_t length, std::size_t keySize,
                               std::int32_t startKey, std::int32_t keyUnitsNeeded);
    template <bool Encrypt>
    void Run(std::span<std::uint8_t> data, std::int32_t start, std::int32_t length, const Block& key) const;
    template <int Lanes>
    void EncryptLanes(std::uint8_t* bytes, const Block& key) const;
    template <int Lanes>
    void DecryptLanes(std::uint8_t* bytes, const Block& key) const;

    std::array<std::uint8_t, 256> _substitutionBox{};
    std::array<std::uint8_t, 256> _inverseSubstitutionBox{};
    WordTables _forward{};
    WordTables _inverse{};
    Path _path = Path::Portable;
};

} // namespace Ecs
