/*
 * Checks the small containers and the timer by themselves, without any tree: the bounds of the
 * stack, the order in which queued changes are applied, and the timer's countdown, restart and
 * copying.
 */
#include "ai/arbolet/FixedSizeStack.h"
#include "ai/arbolet/Timer.h"
#include "ai/arbolet/UpdateList.h"
#include "platform/engine/SeededRandom.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Arbolet::Utility::FixedSizeStack;
using Arbolet::Utility::Timer;
using Arbolet::Utility::UpdateList;

TEST(FixedSizeStack, RefusesEverythingOutsideItsArray) {
    FixedSizeStack<int> stack(2);
    EXPECT_THROW(stack.Pop(), Platform::Exception);
    EXPECT_THROW(stack.Peek(), Platform::Exception);
    stack.Push(4);
    stack.Push(5);
    EXPECT_THROW(stack.Push(6), Platform::Exception);
    EXPECT_EQ(stack.GetValue(0), 4);
    // The bound is the capacity of 2 and not the count, so slots above the top can still be read.
    EXPECT_THROW(stack.GetValue(2), Platform::Exception);
    EXPECT_THROW(stack.GetValue(-1), Platform::Exception);
    EXPECT_EQ(stack.Pop(), 5);
    // ResetCount only sets the count back, while Clear also resets the values.
    stack.ResetCount();
    EXPECT_EQ(stack.GetValue(0), 4); // slots kept
    stack.Clear();
    EXPECT_EQ(stack.GetValue(0), 0);
    EXPECT_EQ(stack.Count(), 0);
}

TEST(UpdateList, RemovalBeforeAdditionAndDuplicatesKept) {
    UpdateList<int> list;
    list.Add(1);
    list.Add(1);
    list.Add(2);
    list.AddAndRemoveQueued();
    EXPECT_EQ(list.Data(), (std::vector{1, 1, 2}));
    // Both calls only queue; nothing changes until AddAndRemoveQueued.
    list.Remove(1);
    list.Add(1);
    EXPECT_TRUE(list.IsInRemovalQueue(1));
    list.AddAndRemoveQueued();
    // Every 1 went, then the queued 1 came back at the end.
    EXPECT_EQ(list.Data(), (std::vector{2, 1}));
}

TEST(Timer, TicksRestartsAndDraws) {
    Timer timer;
    timer.Interval = 0.5f;
    int timeouts = 0;
    timer.OnTimeout.Subscribe([&timeouts] { ++timeouts; });
    EXPECT_TRUE(timer.IsDone());
    timer.Start(nullptr);
    // 0.25 and 0.5 are exact in binary, so two updates reach zero without a rounding remainder.
    timer.Update(0.25f);
    EXPECT_EQ(timer.ToString(), "0.25");
    timer.Update(0.25f);
    EXPECT_EQ(timeouts, 1);
    EXPECT_FALSE(timer.IsRunning);
    timer.Update(1.0f); // stopped: nothing
    EXPECT_EQ(timeouts, 1);

    timer.AutoRestart = true;
    timer.deviation = 0.1f;
    Platform::Engine::SeededRandom random(3);
    timer.Start(&random);
    // The drawn time lies within Interval plus or minus deviation, 0.4 to 0.6.
    EXPECT_GE(timer.TimeLeft, 0.4f);
    EXPECT_LE(timer.TimeLeft, 0.6f);
    // Longer than any possible draw, so the timeout is certain, and one update counts just one.
    timer.Update(1.0f);
    EXPECT_EQ(timeouts, 2);
    EXPECT_TRUE(timer.IsRunning);
    // A null random source is fine only while there is no deviation to draw.
    EXPECT_THROW(timer.Start(nullptr), Platform::Exception);

    // A copy keeps the parameters and starts stopped, with no handlers.
    Timer copy(timer);
    EXPECT_EQ(copy.Interval, 0.5f);
    EXPECT_TRUE(copy.AutoRestart);
    EXPECT_FALSE(copy.IsRunning);
    EXPECT_EQ(copy.OnTimeout.Count(), 0u);
}

} // namespace
