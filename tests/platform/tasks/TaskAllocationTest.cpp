// Tasks started again and again, as an element's fetch is for each new element, take their frames
// and states back from free lists: once as many have run at once, a task that waits a frame,
// awaits another and carries a failure hook allocates nothing.

#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"

#include "support/core/CountingScope.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <exception>

namespace {

using Platform::Tasks::MainThreadScheduler;
using Platform::Tasks::Task;

TEST(TaskAllocation, TasksMadeAgainWithWaitsAndAFailureHookAllocateNothingOnceWarm) {
    Support::Engine::HeadlessEngine engine(0.1);
    MainThreadScheduler scheduler(engine.time);
    engine.loop.OnUpdate().Subscribe([&scheduler] { scheduler.Update(); });
    Platform::Tasks::CancellationSource lifetime;
    int fetched = 0;
    int failed = 0;
    const auto fetch = [&](int frames) -> Task<int> {
        co_await scheduler.WaitForFrames(frames, lifetime.Token());
        co_return frames;
    };
    const auto link = [&](int frames) -> Task<> {
        fetched += co_await fetch(frames);
        co_await scheduler.WaitForFrames(1, lifetime.Token());
    };
    const auto start = [&](int frames) {
        link(frames).OnFailed([&failed](std::exception_ptr) { ++failed; }).Own(lifetime.Token());
    };
    // Three at once each frame, waiting one to three frames.
    const auto play = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            for (int wait = 1; wait <= 3; ++wait) start(wait);
            engine.loop.RunFrame();
        }
    };
    play(10);
    std::size_t allocations = 0;
    {
        const Support::Counting::Scope counted;
        play(30);
        allocations = counted.Count();
    }
    EXPECT_EQ(allocations, 0u);
    engine.loop.RunFrames(5);
    EXPECT_EQ(fetched, 40 * (1 + 2 + 3));
    EXPECT_EQ(failed, 0);
}

} // namespace
