#include "progression/dialogues/language/ScriptArena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory_resource>
#include <vector>

namespace {

using Orvantis::Languages::Common::ScriptArena;

struct Piece {
    std::byte* at;
    std::size_t size;
};

// Pieces of every size and alignment a tree asks for, past several blocks and with some larger than a
// block: each is aligned, fully writable, and overlaps no other.
TEST(ScriptArenaTest, PiecesAreAlignedAndNeverOverlap) {
    ScriptArena arena;
    std::vector<Piece> pieces;
    const std::size_t sizes[] = {1, 8, 24, 40, 136, 3, 4096, ScriptArena::BlockSize + 100, 16, 0, 70000};
    const std::size_t alignments[] = {1, 2, 4, 8, 16};
    for (int round = 0; round < 40; ++round) {
        for (std::size_t i = 0; i < std::size(sizes); ++i) {
            const std::size_t size = sizes[(i + static_cast<std::size_t>(round)) % std::size(sizes)];
            const std::size_t alignment = alignments[(i + static_cast<std::size_t>(round)) % std::size(alignments)];
            auto* at = static_cast<std::byte*>(arena.allocate(size, alignment));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % alignment, 0u) << size << " at " << alignment;
            std::memset(at, static_cast<int>(pieces.size() & 0xFF), size);
            pieces.push_back({at, size});
        }
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto fill = static_cast<std::byte>(i & 0xFF);
        for (std::size_t b = 0; b < pieces[i].size; ++b) ASSERT_EQ(pieces[i].at[b], fill) << "piece " << i;
    }
}

// A large piece takes a block of its own and the small ones go on in the block they were using.
TEST(ScriptArenaTest, ALargePieceDoesNotWasteTheCurrentBlock) {
    ScriptArena arena;
    auto* first = static_cast<std::byte*>(arena.allocate(64, 8));
    EXPECT_EQ(arena.Blocks(), 1u);
    (void)arena.allocate(ScriptArena::BlockSize * 2, 8);
    EXPECT_EQ(arena.Blocks(), 2u);
    auto* next = static_cast<std::byte*>(arena.allocate(64, 8));
    EXPECT_EQ(next, first + 64);
    EXPECT_EQ(arena.Blocks(), 2u);
}

// Lists grow in the arena as on the heap; giving back is a no-op and nothing is freed before the arena.
TEST(ScriptArenaTest, ServesGrowingLists) {
    ScriptArena arena;
    std::pmr::vector<std::int64_t> values(&arena);
    for (std::int64_t i = 0; i < 50000; ++i) values.push_back(i * 3);
    for (std::int64_t i = 0; i < 50000; ++i) ASSERT_EQ(values[static_cast<std::size_t>(i)], i * 3);
    EXPECT_GT(arena.Blocks(), 1u);
    EXPECT_LT(arena.Blocks(), 20u);
}

} // namespace
