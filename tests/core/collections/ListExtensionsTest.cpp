/*
 * Pins Shuffle to one exact order by feeding it scripted draws, and checks that Swap either
 * exchanges two items or throws and leaves the list as it was.
 */
#include "core/collections/ListExtensions.h"

#include "platform/core/Exception.h"
#include "support/core/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Zelk::Extensions::ListExtensions::Shuffle;
using Zelk::Extensions::ListExtensions::Swap;

TEST(ListExtensionsShuffle, SwapsTheFirstItemWithADrawFromTheShrinkingFront) {
    // Four items: draws over [0, 4), [0, 3), [0, 2), [0, 1).
    Support::Core::ScriptedRandom random({3, 1, 1, 0}, {});
    std::vector<char> items{'a', 'b', 'c', 'd'};
    Shuffle(items, random);
    // a<->d: d b c a; d<->b: b d c a; b<->d: d b c a; d<->d.
    EXPECT_EQ(items, (std::vector<char>{'d', 'b', 'c', 'a'}));
    // The last draw, over [0, 1), can only give 0, so the order alone would not reveal it missing;
    // the call count does.
    EXPECT_EQ(random.IntCalls(), 4);
}

TEST(ListExtensionsShuffle, AnEmptyListDrawsNothing) {
    Support::Core::ScriptedRandom random;
    std::vector<int> items;
    Shuffle(items, random);
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(random.IntCalls(), 0);
}

TEST(ListExtensionsSwap, ExchangesTwoItemsAndRefusesAnIndexOutsideTheList) {
    std::vector<int> items{1, 2, 3};
    Swap(items, 0, 2);
    EXPECT_EQ(items, (std::vector<int>{3, 2, 1}));
    // Index 3 equals the size, the first position past the end.
    EXPECT_THROW(Swap(items, 1, 3), Platform::Exception);
    EXPECT_EQ(items, (std::vector<int>{3, 2, 1}));
}

} // namespace
