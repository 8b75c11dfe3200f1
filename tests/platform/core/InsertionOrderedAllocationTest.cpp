// A map whose keys come and go every frame (what a creature perceives, say) allocates nothing once
// it has held as many keys as it holds at most: the removed keys' index nodes and the squeezed
// slots' room are reused.
#include "platform/core/InsertionOrderedMap.h"

#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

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

} // namespace
