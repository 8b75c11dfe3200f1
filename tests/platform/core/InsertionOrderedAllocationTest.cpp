// A map whose keys come and go every frame (what a creature perceives, say) allocates nothing once
// it has held as many keys as it holds at most: the removed keys' index nodes and the squeezed
// slots' room are reused.
#include "platform/core/InsertionOrderedMap.h"

#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

TEST(InsertionOrderedMapAllocation, KeysThatComeAndGoAllocateNothingOnceWarm) {
    Platform::InsertionOrderedMap<std::int32_t, float> map;
    // Each frame: the keys seen are added, some are forgotten, and now and then all of them.
    const auto frame = [&map](std::int32_t first) {
        for (std::int32_t key = first; key < first + 40; ++key) map.Insert(key, 0.0f);
        for (std::int32_t key = first; key < first + 40; key += 2) map.Erase(key);
        if (first % 3 == 0) map.Clear();
    };
    for (std::int32_t i = 0; i < 4; ++i) frame(i * 7);
    const Support::Counting::Scope counted;
    for (std::int32_t i = 4; i < 40; ++i) frame(i * 7);
    EXPECT_EQ(counted.Count(), 0u);
}

// A map reserved for n keys when its owner is made takes its first keys, and keys that come and go
// up to n at once, without allocating; a key that is the key type's default still goes in and out.
TEST(InsertionOrderedMapAllocation, AReservedMapTakesItsFirstKeysWithoutAllocating) {
    struct Case {
        std::size_t reserved;
        std::int32_t firstKey;
    };
    for (const Case c : {Case{1, 5}, Case{3, 5}, Case{3, 0}, Case{40, 1}}) {
        Platform::InsertionOrderedMap<std::int32_t, float> map;
        map.Reserve(c.reserved);
        EXPECT_EQ(map.Count(), 0u);
        const auto held = static_cast<std::int32_t>(c.reserved);
        const Support::Counting::Scope counted;
        // Rounds of keys that come and go: each round's keys take the last round's places one by one.
        for (std::int32_t round = 0; round < 6; ++round) {
            for (std::int32_t i = 0; i < held; ++i) {
                const std::int32_t key = c.firstKey + round * held + i;
                if (round > 0) {
                    EXPECT_TRUE(map.Erase(key - held));
                }
                EXPECT_TRUE(map.Insert(key, static_cast<float>(key)));
            }
        }
        EXPECT_EQ(counted.Count(), 0u) << "reserved " << c.reserved;
        EXPECT_EQ(map.Count(), c.reserved);
        std::vector<std::int32_t> keys;
        for (const auto& [key, value] : map.Entries()) {
            keys.push_back(key);
            EXPECT_EQ(value, static_cast<float>(key));
        }
        std::vector<std::int32_t> expected;
        for (std::int32_t i = 0; i < held; ++i) expected.push_back(c.firstKey + 5 * held + i);
        EXPECT_EQ(keys, expected) << "reserved " << c.reserved;
        // Reserving left no key behind: the default key went in and out as any other.
        EXPECT_FALSE(map.Contains(0));
    }
}

// Reserving a map that holds keys, the default one among them, keeps its entries and their order.
TEST(InsertionOrderedMapAllocation, ReservingAFilledMapKeepsItsEntries) {
    for (const std::vector<std::int32_t>& held :
         {std::vector<std::int32_t>{7, 0, 3}, std::vector<std::int32_t>{7, 3}}) {
        Platform::InsertionOrderedMap<std::int32_t, float> map;
        for (const std::int32_t key : held) map.Insert(key, static_cast<float>(key) + 0.5f);
        map.Reserve(8);
        std::vector<std::int32_t> keys;
        for (const auto& [key, value] : map.Entries()) {
            keys.push_back(key);
            EXPECT_EQ(value, static_cast<float>(key) + 0.5f);
        }
        EXPECT_EQ(keys, held);
        EXPECT_EQ(map.Count(), held.size());
    }
}

// A map asked again for less room than it has, as its owner does whenever the number it serves
// changes, keeps its buckets and nodes: the call itself allocates nothing, nor do the keys after it.
TEST(InsertionOrderedMapAllocation, ReservingLessThanItHoldsAllocatesNothing) {
    Platform::InsertionOrderedMap<std::int32_t, float> map;
    map.Reserve(64);
    for (std::int32_t key = 1; key <= 40; ++key) map.Insert(key, 1.0f);
    const Support::Counting::Scope counted;
    for (const std::size_t smaller : {std::size_t{40}, std::size_t{8}, std::size_t{0}, std::size_t{64}}) {
        map.Reserve(smaller);
    }
    for (std::int32_t key = 41; key <= 64; ++key) map.Insert(key, 1.0f);
    EXPECT_EQ(counted.Count(), 0u);
    EXPECT_EQ(map.Count(), 64u);
}

} // namespace
