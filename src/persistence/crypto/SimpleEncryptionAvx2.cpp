#include "persistence/crypto/SimpleEncryptionAvx2.h"

#include "persistence/crypto/SimpleEncryptionSlots.h"

#include <cstdint>

#if defined(__x86_64__) && defined(__GNUC__)
#define VARNHOLT_AVX2_CIPHER 1
#include <immintrin.h>
#endif

namespace Ecs::SimpleEncryptionAvx2 {

#if VARNHOLT_AVX2_CIPHER

#define AVX2_TARGET __attribute__((target("avx2")))

namespace {

constexpr int RoundCount = 8;
// An enciphering round is one long chain per group (the substitution, then three rotate-and-adds, each
// feeding the next round's substitution), so three groups of eight blocks keep the core busy.
constexpr int Groups = static_cast<int>(BlocksPerStep / 8);

// Row h of the table (entries 16h to 16h + 15) in both 128-bit halves, as the shuffle works per half.
// Only the even rows are kept whole; beside each one its difference (XOR) to the odd row after it.
struct Table {
    __m256i even[8];       // rows 0, 2, ..., 14
    __m256i difference[8]; // row 2j XOR row 2j + 1
};

AVX2_TARGET inline __m256i Row(const std::uint8_t* box, int h) {
    return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(box + 16 * h)));
}

AVX2_TARGET inline Table LoadTable(const std::uint8_t* box) {
    Table table;
    for (int j = 0; j < 8; ++j) {
        table.even[j] = Row(box, 2 * j);
        table.difference[j] = _mm256_xor_si256(table.even[j], Row(box, 2 * j + 1));
    }
    return table;
}

// `b` where the top bit of the mask byte is set, else `a`. Written out, because the compiler turns the
// intrinsic into a choice on `mask < 0` and then widens every mask to whole bytes with a compare first,
// one instruction per blend for nothing.
AVX2_TARGET inline __m256i Blend(__m256i a, __m256i b, __m256i mask) {
    __m256i out;
    asm("vpblendvb %3, %2, %1, %0" : "=x"(out) : "x"(a), "x"(b), "x"(mask));
    return out;
}

// Each of the 32 bytes through the table. A shuffle picks by the low four bits of each index byte and
// gives zero where the index byte has its top bit set; that zero does most of the choosing:
// - bit 7: the lower half of the table is read with the byte itself and the upper half with its top bit
//   flipped, so each gives zero where the other is meant, and an OR joins them;
// - bit 4: an odd row is its even row XOR the difference, and the difference is read with an index that
//   is all ones (so gives zero) where bit 4 is clear;
// - bits 5 and 6 choose among the four pairs of each half with blends, which go by each byte's top bit.
// Blends share the shuffles' ports on most processors, while ORs and XORs run on every vector port.
AVX2_TARGET inline __m256i Substitute(const Table& table, __m256i bytes) {
    const __m256i upper = _mm256_xor_si256(bytes, _mm256_set1_epi8(static_cast<char>(0x80)));
    // Each byte doubled is each byte shifted left by one within itself: bit 7 of every byte comes from
    // a lower bit of the same byte. Adds, unlike shifts, stay off the shuffles' ports.
    const __m256i bit6 = _mm256_add_epi8(bytes, bytes);
    const __m256i bit5 = _mm256_add_epi8(bit6, bit6);
    const __m256i without4 = _mm256_cmpeq_epi8(_mm256_and_si256(bytes, _mm256_set1_epi8(0x10)), _mm256_setzero_si256());
    __m256i half[2];
    for (int k = 0; k < 2; ++k) {
        const __m256i index = k == 0 ? bytes : upper;
        const __m256i oddIndex = _mm256_or_si256(index, without4);
        __m256i pair[4];
        for (int q = 0; q < 4; ++q) {
            const int j = 4 * k + q;
            pair[q] = _mm256_xor_si256(_mm256_shuffle_epi8(table.even[j], index),
                                       _mm256_shuffle_epi8(table.difference[j], oddIndex));
        }
        half[k] = Blend(Blend(pair[0], pair[1], bit5), Blend(pair[2], pair[3], bit5), bit6);
    }
    return _mm256_or_si256(half[0], half[1]);
}

AVX2_TARGET inline __m256i Rotate(__m256i words) {
    return _mm256_or_si256(_mm256_srli_epi32(words, 11), _mm256_slli_epi32(words, 21));
}

// Eight blocks as four registers, register w holding word w of every block.
struct Words {
    __m256i w[4];
};

// Two blocks per register in, one word of eight blocks per register out: a 4x4 transpose in each
// 128-bit half. The transpose is its own inverse, so the store uses it too.
AVX2_TARGET inline void Transpose(__m256i& r0, __m256i& r1, __m256i& r2, __m256i& r3) {
    const __m256i t0 = _mm256_unpacklo_epi32(r0, r1);
    const __m256i t1 = _mm256_unpackhi_epi32(r0, r1);
    const __m256i t2 = _mm256_unpacklo_epi32(r2, r3);
    const __m256i t3 = _mm256_unpackhi_epi32(r2, r3);
    r0 = _mm256_unpacklo_epi64(t0, t2);
    r1 = _mm256_unpackhi_epi64(t0, t2);
    r2 = _mm256_unpacklo_epi64(t1, t3);
    r3 = _mm256_unpackhi_epi64(t1, t3);
}

AVX2_TARGET inline Words Load(const std::uint8_t* bytes) {
    Words v;
    for (int i = 0; i < 4; ++i) v.w[i] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 32 * i));
    Transpose(v.w[0], v.w[1], v.w[2], v.w[3]);
    return v;
}

AVX2_TARGET inline void Store(Words v, std::uint8_t* bytes) {
    Transpose(v.w[0], v.w[1], v.w[2], v.w[3]);
    for (int i = 0; i < 4; ++i) _mm256_storeu_si256(reinterpret_cast<__m256i*>(bytes + 32 * i), v.w[i]);
}

AVX2_TARGET inline __m256i RoundKey(int r, const std::uint32_t* key) {
    return _mm256_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(r) ^ key[r % 4]));
}

template <int R>
AVX2_TARGET inline void EncryptRounds(Words (&v)[Groups], const Table& table, const std::uint32_t* key) {
    if constexpr (R < RoundCount) {
        using S = SimpleEncryptionSlots<R>;
        const __m256i roundKey = RoundKey(R, key);
#pragma GCC unroll 4
        for (Words& g : v) {
            g.w[S::First] = _mm256_xor_si256(Substitute(table, g.w[S::First]), roundKey);
            g.w[S::Second] = _mm256_add_epi32(g.w[S::Second], Rotate(g.w[S::First]));
            g.w[S::Third] = _mm256_add_epi32(g.w[S::Third], Rotate(g.w[S::Second]));
            g.w[S::Fourth] = _mm256_add_epi32(g.w[S::Fourth], Rotate(g.w[S::Third]));
        }
        EncryptRounds<R + 1>(v, table, key);
    }
}

template <int R>
AVX2_TARGET inline void DecryptRounds(Words (&v)[Groups], const Table& table, const std::uint32_t* key) {
    if constexpr (R >= 0) {
        using S = SimpleEncryptionSlots<R>;
        const __m256i roundKey = RoundKey(R, key);
#pragma GCC unroll 4
        for (Words& g : v) {
            g.w[S::Fourth] = _mm256_sub_epi32(g.w[S::Fourth], Rotate(g.w[S::Third]));
            g.w[S::Third] = _mm256_sub_epi32(g.w[S::Third], Rotate(g.w[S::Second]));
            g.w[S::Second] = _mm256_sub_epi32(g.w[S::Second], Rotate(g.w[S::First]));
            g.w[S::First] = Substitute(table, _mm256_xor_si256(g.w[S::First], roundKey));
        }
        DecryptRounds<R - 1>(v, table, key);
    }
}

} // namespace

bool Available() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

AVX2_TARGET void Encrypt(std::uint8_t* bytes, std::size_t blocks, const std::uint8_t* box, const std::uint32_t* key) {
    const Table table = LoadTable(box);
    for (std::size_t done = 0; done < blocks; done += BlocksPerStep, bytes += BlocksPerStep * 16) {
        Words v[Groups];
#pragma GCC unroll 4
        for (int g = 0; g < Groups; ++g) v[g] = Load(bytes + 128 * g);
        EncryptRounds<0>(v, table, key);
#pragma GCC unroll 4
        for (int g = 0; g < Groups; ++g) {
#pragma GCC unroll 4
            for (int w = 0; w < 4; ++w) {
                v[g].w[w] = _mm256_xor_si256(Substitute(table, v[g].w[w]), _mm256_set1_epi32(static_cast<int>(key[w])));
            }
            Store(v[g], bytes + 128 * g);
        }
    }
}

AVX2_TARGET void Decrypt(std::uint8_t* bytes, std::size_t blocks, const std::uint8_t* inverseBox,
                         const std::uint32_t* key) {
    const Table table = LoadTable(inverseBox);
    for (std::size_t done = 0; done < blocks; done += BlocksPerStep, bytes += BlocksPerStep * 16) {
        Words v[Groups];
#pragma GCC unroll 4
        for (int g = 0; g < Groups; ++g) {
            v[g] = Load(bytes + 128 * g);
#pragma GCC unroll 4
            for (int w = 0; w < 4; ++w) {
                v[g].w[w] = Substitute(table, _mm256_xor_si256(v[g].w[w], _mm256_set1_epi32(static_cast<int>(key[w]))));
            }
        }
        DecryptRounds<RoundCount - 1>(v, table, key);
#pragma GCC unroll 4
        for (int g = 0; g < Groups; ++g) Store(v[g], bytes + 128 * g);
    }
}

#undef AVX2_TARGET

#else

bool Available() { return false; }
void Encrypt(std::uint8_t*, std::size_t, const std::uint8_t*, const std::uint32_t*) {}
void Decrypt(std::uint8_t*, std::size_t, const std::uint8_t*, const std::uint32_t*) {}

#endif

} // namespace Ecs::SimpleEncryptionAvx2
