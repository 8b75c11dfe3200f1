// A frame of the element systems allocates nothing once warmed up, with changes and without.

#include "support/core/CountingAllocator.h"
#include "support/ui/elements/ElementFrame.h"

#include <gtest/gtest.h>

namespace {

TEST(ElementFrameAllocation, AFrameAllocatesNothingAfterWarmUp) {
    Support::Elements::ElementFrame frame(500);
    ASSERT_EQ(frame.SystemCount(), 45u);
    // Warmed on the same elements: an element that gains a fourth owner (the click systems'
    // collectors) keeps the owner array it makes for its later lives.
    for (int warm = 0; warm < 3; ++warm) {
        frame.clock.now += 1;
        frame.Change(3);
        frame.Run();
    }
    frame.clock.now += 1; // every countdown ticks
    const std::int64_t heard = frame.counter.calls;
    const std::int64_t clicked = frame.clicks;
    Support::Counting::Scope changed;
    frame.Change(3);
    frame.Run();
    EXPECT_EQ(changed.Count(), 0u);
    EXPECT_EQ(frame.counter.calls - heard, 50);
    EXPECT_EQ(frame.clicks - clicked, 5);
    Support::Counting::Scope idle;
    frame.Run();
    EXPECT_EQ(idle.Count(), 0u);
}

} // namespace
