/*
 * Enciphers and deciphers runs of 16-byte blocks in place with 512-bit registers, on processors
 * that have the AVX-512 byte permutes. Encrypt and Decrypt load the 256-byte table once, then walk
 * the data in wide steps of several 16-block groups and finish with single groups. Each group is
 * transposed by Load so that a register holds the same word of sixteen blocks, taken through the
 * rounds, and transposed back by Store. Nothing is kept between calls. Available has to be asked
 * first, since elsewhere the instructions cannot run or the functions do nothing.
 */
#include "persistence/crypto/SimpleEncryptionWide.h"

#include "persistence/crypto/SimpleEncryptionSlots.h"

#include <cstdint>

#if defined(__x86_64__) && defined(__GNUC__)
#define VARNHOLT_WIDE_CIPHER 1
#include <immintrin.h>
#endif

namespace Ecs::SimpleEncryptionWide {

#if VARNHOLT_WIDE_CIPHER

// Turns the instructions on per function, so the rest of the program can still be built for older
// processors. Every helper that uses the intrinsics needs it too, or GCC refuses to inline them.
// The list matches the features Available tests.
#define WIDE_TARGET __attribute__((target("avx512f,avx512bw,avx512vbmi")))

namespace {

// A multiple of four, so after the last round every word is back in its own slot and the closing
// key step can use key[w] on w[w].
constexpr int RoundCount = 8;

// The 256 entries in order, 64 to a register: quarter q holds entries 64q to 64q + 63.
struct Table {
    __m512i quarter[4];
};

WIDE_TARGET inline Table LoadTable(const std::uint8_t* box) {
    return {{_mm512_loadu_si512(box), _mm512_loadu_si512(box + 64), _mm512_loadu_si512(box + 128),
             _mm512_loadu_si512(box + 192)}};
}

// Each byte through the table: the low seven bits pick within a half, the top bit picks the half.
WIDE_TARGET inline __m512i Substitute(const Table& table, __m512i words) {
    // Bit 6 of each index byte picks the register and bits 0 to 5 the entry; bit 7 is ignored, so
    // both halves are looked up for every byte. For 0xC5, bit 6 is set and the low six bits are 5,
    // so the high lookup gives quarter[3] entry 5, which is table entry 197, and the set top bit
    // selects it.
    const __m512i low = _mm512_permutex2var_epi8(table.quarter[0], words, table.quarter[1]);
    const __m512i high = _mm512_permutex2var_epi8(table.quarter[2], words, table.quarter[3]);
    return _mm512_mask_blend_epi8(_mm512_movepi8_mask(words), low, high);
}

// The all-lanes form; the unmasked intrinsic trips a false uninitialized warning in GCC's header.
WIDE_TARGET inline __m512i Rotate(__m512i words) { return _mm512_maskz_ror_epi32(0xFFFF, words, 11); }

// Sixteen blocks as four registers, register w holding word w of every block.
struct Words {
    __m512i w[4];
};

WIDE_TARGET inline Words Load(const std::uint8_t* bytes) {
    const __m512i z0 = _mm512_loadu_si512(bytes);
    const __m512i z1 = _mm512_loadu_si512(bytes + 64);
    const __m512i z2 = _mm512_loadu_si512(bytes + 128);
    const __m512i z3 = _mm512_loadu_si512(bytes + 192);
    // Indices 0 to 15 pick from the first register and 16 to 31 from the second. Index 17 is word
    // 1 of block 4; it lands in lane 12 of a, and highHalves then moves it to lane 4 of w[1], so
    // the lane number is the block number.
    const __m512i even = _mm512_setr_epi32(0, 4, 8, 12, 16, 20, 24, 28, 1, 5, 9, 13, 17, 21, 25, 29);
    const __m512i odd = _mm512_setr_epi32(2, 6, 10, 14, 18, 22, 26, 30, 3, 7, 11, 15, 19, 23, 27, 31);
    const __m512i lowHalves = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 20, 21, 22, 23);
    const __m512i highHalves = _mm512_setr_epi32(8, 9, 10, 11, 12, 13, 14, 15, 24, 25, 26, 27, 28, 29, 30, 31);
    const __m512i a = _mm512_permutex2var_epi32(z0, even, z1); // words 0 and 1 of blocks 0-7
    const __m512i b = _mm512_permutex2var_epi32(z0, odd, z1);  // words 2 and 3 of blocks 0-7
    const __m512i c = _mm512_permutex2var_epi32(z2, even, z3); // words 0 and 1 of blocks 8-15
    const __m512i d = _mm512_permutex2var_epi32(z2, odd, z3);  // words 2 and 3 of blocks 8-15
    return {{_mm512_permutex2var_epi32(a, lowHalves, c), _mm512_permutex2var_epi32(a, highHalves, c),
             _mm512_permutex2var_epi32(b, lowHalves, d), _mm512_permutex2var_epi32(b, highHalves, d)}};
}

WIDE_TARGET inline void Store(const Words& v, std::uint8_t* bytes) {
    const __m512i lowHalves = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 20, 21, 22, 23);
    const __m512i highHalves = _mm512_setr_epi32(8, 9, 10, 11, 12, 13, 14, 15, 24, 25, 26, 27, 28, 29, 30, 31);
    // Gathers one block after another: lanes 0, 8, 16 and 24 are words 0 to 3 of block 0. The
    // second list does the same for blocks 4 to 7.
    const __m512i first = _mm512_setr_epi32(0, 8, 16, 24, 1, 9, 17, 25, 2, 10, 18, 26, 3, 11, 19, 27);
    const __m512i second = _mm512_setr_epi32(4, 12, 20, 28, 5, 13, 21, 29, 6, 14, 22, 30, 7, 15, 23, 31);
    const __m512i a = _mm512_permutex2var_epi32(v.w[0], lowHalves, v.w[1]);  // words 0 and 1 of blocks 0-7
    const __m512i c = _mm512_permutex2var_epi32(v.w[0], highHalves, v.w[1]); // words 0 and 1 of blocks 8-15
    const __m512i b = _mm512_permutex2var_epi32(v.w[2], lowHalves, v.w[3]);  // words 2 and 3 of blocks 0-7
    const __m512i d = _mm512_permutex2var_epi32(v.w[2], highHalves, v.w[3]); // words 2 and 3 of blocks 8-15
    _mm512_storeu_si512(bytes, _mm512_permutex2var_epi32(a, first, b));
    _mm512_storeu_si512(bytes + 64, _mm512_permutex2var_epi32(a, second, b));
    _mm512_storeu_si512(bytes + 128, _mm512_permutex2var_epi32(c, first, d));
    _mm512_storeu_si512(bytes + 192, _mm512_permutex2var_epi32(c, second, d));
}

// A round's steps are one chain within a block group, so K groups go through each step together:
// their chains are independent and fill the pipeline where one group would wait on each step.
template <int R, int K>
WIDE_TARGET inline void EncryptRounds(Words (&v)[K], const Table& table, const std::uint32_t* key) {
    if constexpr (R < RoundCount) {
        using S = SimpleEncryptionSlots<R>;
        // The round number keeps rounds that share a key word apart: rounds 1 and 5 both use
        // key[1], XORed with 1 and with 5.
        const __m512i roundKey = _mm512_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(R) ^ key[R % 4]));
        for (int k = 0; k < K; ++k) v[k].w[S::First] = _mm512_xor_si512(Substitute(table, v[k].w[S::First]), roundKey);
        // Each add reads the word the step before has just changed, so these four steps cannot be
        // reordered. The adds wrap at 32 bits, which lets the subtractions in DecryptRounds undo
        // them exactly.
        for (int k = 0; k < K; ++k) v[k].w[S::Second] = _mm512_add_epi32(v[k].w[S::Second], Rotate(v[k].w[S::First]));
        for (int k = 0; k < K; ++k) v[k].w[S::Third] = _mm512_add_epi32(v[k].w[S::Third], Rotate(v[k].w[S::Second]));
        for (int k = 0; k < K; ++k) v[k].w[S::Fourth] = _mm512_add_epi32(v[k].w[S::Fourth], Rotate(v[k].w[S::Third]));
        EncryptRounds<R + 1, K>(v, table, key);
    }
}

// Runs the rounds from R down to 0; the recursion ends at R = -1.
template <int R, int K>
WIDE_TARGET inline void DecryptRounds(Words (&v)[K], const Table& table, const std::uint32_t* key) {
    if constexpr (R >= 0) {
        using S = SimpleEncryptionSlots<R>;
        const __m512i roundKey = _mm512_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(R) ^ key[R % 4]));
        for (int k = 0; k < K; ++k) {
            // Undone from the last word back, because each subtraction needs its neighbour as the
            // enciphering round left it. Changing Third first would make Fourth subtract the wrong
            // value.
            v[k].w[S::Fourth] = _mm512_sub_epi32(v[k].w[S::Fourth], Rotate(v[k].w[S::Third]));
            v[k].w[S::Third] = _mm512_sub_epi32(v[k].w[S::Third], Rotate(v[k].w[S::Second]));
            v[k].w[S::Second] = _mm512_sub_epi32(v[k].w[S::Second], Rotate(v[k].w[S::First]));
            v[k].w[S::First] = Substitute(table, _mm512_xor_si512(v[k].w[S::First], roundKey));
        }
        DecryptRounds<R - 1, K>(v, table, key);
    }
}

template <int K>
WIDE_TARGET inline void EncryptGroups(std::uint8_t* bytes, const Table& table, const std::uint32_t* key) {
    Words v[K];
    for (int k = 0; k < K; ++k) v[k] = Load(bytes + k * BlocksPerStep * 16);
    EncryptRounds<0, K>(v, table, key);
    // The closing step substitutes all four words and XORs in the plain key words, with no round
    // number.
    for (int k = 0; k < K; ++k) {
        for (int w = 0; w < 4; ++w) {
            v[k].w[w] = _mm512_xor_si512(Substitute(table, v[k].w[w]), _mm512_set1_epi32(static_cast<int>(key[w])));
        }
        Store(v[k], bytes + k * BlocksPerStep * 16);
    }
}

template <int K>
WIDE_TARGET inline void DecryptGroups(std::uint8_t* bytes, const Table& table, const std::uint32_t* key) {
    Words v[K];
    // Undoes the closing step of EncryptGroups first, so the key XOR comes before the inverse
    // substitution.
    for (int k = 0; k < K; ++k) {
        v[k] = Load(bytes + k * BlocksPerStep * 16);
        for (int w = 0; w < 4; ++w) {
            v[k].w[w] = Substitute(table, _mm512_xor_si512(v[k].w[w], _mm512_set1_epi32(static_cast<int>(key[w]))));
        }
    }
    DecryptRounds<RoundCount - 1, K>(v, table, key);
    for (int k = 0; k < K; ++k) Store(v[k], bytes + k * BlocksPerStep * 16);
}

// Groups of 16 blocks interleaved per step: enough independent chains to hide a step's latency,
// few enough that the words and the table stay in the 32 registers.
constexpr int EncryptGroupsPerStep = 4;
constexpr int DecryptGroupsPerStep = 2;

} // namespace

bool Available() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512vbmi");
}

// The block count must be a multiple of BlocksPerStep: the last loop takes off a whole step while
// any are left, so another count would wrap the unsigned counter and run past the data. With
// 16-block groups, 112 blocks go as one step of 64 and three of 16; zero blocks touch nothing.
WIDE_TARGET void Encrypt(std::uint8_t* bytes, std::size_t blocks, const std::uint8_t* box, const std::uint32_t* key) {
    const Table table = LoadTable(box);
    constexpr std::size_t wideStep = EncryptGroupsPerStep * BlocksPerStep;
    for (; blocks >= wideStep; blocks -= wideStep, bytes += wideStep * 16)
        EncryptGroups<EncryptGroupsPerStep>(bytes, table, key);
    for (; blocks > 0; blocks -= BlocksPerStep, bytes += BlocksPerStep * 16) EncryptGroups<1>(bytes, table, key);
}

// Needs the inverse table but the same key words as Encrypt, and the same rule on the block count.
WIDE_TARGET void Decrypt(std::uint8_t* bytes, std::size_t blocks, const std::uint8_t* inverseBox,
                         const std::uint32_t* key) {
    const Table table = LoadTable(inverseBox);
    constexpr std::size_t wideStep = DecryptGroupsPerStep * BlocksPerStep;
    for (; blocks >= wideStep; blocks -= wideStep, bytes += wideStep * 16)
        DecryptGroups<DecryptGroupsPerStep>(bytes, table, key);
    for (; blocks > 0; blocks -= BlocksPerStep, bytes += BlocksPerStep * 16) DecryptGroups<1>(bytes, table, key);
}

#undef WIDE_TARGET

#else

bool Available() { return false; }
// Leaves the bytes as they are, so a caller must not take this path when Available is false.
void Encrypt(std::uint8_t*, std::size_t, const std::uint8_t*, const std::uint32_t*) {}
void Decrypt(std::uint8_t*, std::size_t, const std::uint8_t*, const std::uint32_t*) {}

#endif

} // namespace Ecs::SimpleEncryptionWide
