/*
 * Drives coroutine tasks against a headless engine whose frames run only when a test asks, so the
 * frame of each resumption can be checked exactly. The fixture hooks its scheduler to the engine's
 * update event, and a coroutine that awaits one of its waits is resumed from there. Tests start a
 * task, run frames, then look at the task's state or at the frame numbers it recorded.
 * Cancellation and release are checked through shared_ptr use counts, since a suspended coroutine
 * keeps its parameters alive.
 */
#include "platform/tasks/Task.h"
#include "platform/tasks/Scheduler.h"

#include "platform/core/LogSink.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Platform::Tasks::CancellationSource;
using Platform::Tasks::ETaskStatus;
using Platform::Tasks::ETimeKind;
using Platform::Tasks::MainThreadScheduler;
using Platform::Tasks::Task;

class TaskTest : public ::testing::Test {
protected:
    // Frames last 0.1 s, so 200 ms is two frames at normal time scale.
    TaskTest() : engine(0.1), scheduler(engine.time) {
        // Without this subscription no frame would reach the scheduler and its waits would never
        // resume.
        engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
    }

    std::int64_t Frame() const { return engine.time.FrameCount(); }

    // Must stay declared before the scheduler, which is constructed from engine.time.
    Support::Engine::HeadlessEngine engine;
    MainThreadScheduler scheduler;
    // Frame numbers at which the test coroutines got past their wait, in order of resumption.
    std::vector<std::int64_t> resumedAt;
};

TEST_F(TaskTest, FrameWaitsResumeThatManyRenderedFramesLaterAndZeroDoesNotWait) {
    auto run = [&](int frames) -> Task<> {
        co_await scheduler.WaitForFrames(frames);
        resumedAt.push_back(Frame());
    };
    // Starting at frame 2 rather than 0 shows that waits count from the frame they begin in: a
    // wait of 3 begun here ends in frame 5.
    engine.loop.RunFrames(2);
    run(0);
    EXPECT_EQ(resumedAt, std::vector<std::int64_t>{2}); // at once, inside the call
    auto three = run(3);
    EXPECT_FALSE(three.IsDone());
    engine.loop.RunFrames(2);
    EXPECT_FALSE(three.IsDone());
    engine.loop.RunFrame();
    EXPECT_TRUE(three.IsDone());
    EXPECT_EQ(resumedAt, (std::vector<std::int64_t>{2, 5}));
}

TEST_F(TaskTest, DelaysInRealTimePassWhilePausedButScaledOnesWait) {
    auto run = [&](std::int64_t ms, ETimeKind kind) -> Task<> {
        co_await scheduler.WaitMilliseconds(ms, kind);
        resumedAt.push_back(Frame());
    };
    // Scaled time now stands still while frames and real time go on.
    engine.time.TimeScale(0.0f);
    auto real = run(660, ETimeKind::Real); // 0.1 s frames: due after 6.6 frames, so in frame 7
    auto scaled = run(200, ETimeKind::Scaled);
    engine.loop.RunFrames(6);
    EXPECT_FALSE(real.IsDone());
    engine.loop.RunFrame();
    EXPECT_TRUE(real.IsDone());
    EXPECT_EQ(resumedAt, std::vector<std::int64_t>{7});
    // Seventeen frames have now passed without the scaled delay advancing. Its 200 ms need two
    // frames at scale 1, hence frame 19 below.
    engine.loop.RunFrames(10);
    EXPECT_FALSE(scaled.IsDone());
    engine.time.TimeScale(1.0f);
    engine.loop.RunFrames(2);
    EXPECT_TRUE(scaled.IsDone());
    EXPECT_EQ(resumedAt, (std::vector<std::int64_t>{7, 19}));
}

TEST_F(TaskTest, AwaitingAHandleResumesInTheFrameItCompletes) {
    engine.assets.RegisterScene("City", {});
    engine.assets.ScriptDelay(Platform::Engine::EAssetOperation::LoadScene, "City", 3);
    auto load = [&]() -> Task<std::string> {
        auto handle = engine.assets.LoadSceneAsync("City");
        co_await scheduler.Wait(handle);
        resumedAt.push_back(Frame());
        co_return handle.Result().name;
    };
    auto task = load();
    // Two frames more than the load needs, so the recorded 3 shows that the waiter resumed in the
    // completing frame and not merely by the end of the run.
    engine.loop.RunFrames(5);
    EXPECT_EQ(task.Result(), "City");
    EXPECT_EQ(resumedAt, std::vector<std::int64_t>{3});
}

// One frame is enough for both levels: the child resumes, ends, and its parent continues within
// the same frame. The value gives 21 * 2 = 42, while the exception is rethrown at the parent's
// co_await, where an ordinary catch handles it.
TEST_F(TaskTest, AwaitedTasksPassTheirValueAndTheirFailureToTheAwaitingTask) {
    auto child = [&](bool fail) -> Task<int> {
        co_await scheduler.WaitForFrames(1);
        if (fail) throw std::runtime_error("child broke");
        co_return 21;
    };
    auto parent = [&](bool fail) -> Task<int> {
        try {
            const int value = co_await child(fail);
            co_return value * 2;
        } catch (const std::runtime_error& error) {
            // The two results tell a preserved message (-1) from one lost on the way (-2).
            co_return std::string(error.what()) == "child broke" ? -1 : -2;
        }
    };
    auto good = parent(false);
    auto bad = parent(true);
    engine.loop.RunFrame();
    EXPECT_EQ(good.Result(), 42);
    EXPECT_EQ(bad.Result(), -1);
}

TEST_F(TaskTest, AFailingUnawaitedTaskIsLoggedWhenNobodyObservesIt) {
    Platform::LogCapture capture;
    // The returned task is dropped at once, so nobody can see the failure a frame later. The
    // lambda itself is a temporary too, so the body must not touch its captures after the wait.
    [&]() -> Task<> {
        co_await scheduler.WaitForFrames(1);
        throw std::runtime_error("lost in the void");
    }();
    engine.loop.RunFrame();
    // Fatal on mismatch, because the next line indexes the first captured line.
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Exception), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("lost in the void"), std::string::npos);
}

TEST_F(TaskTest, AFailureHookLearnsOfTheFailureInsteadOfTheDefaultLog) {
    Platform::LogCapture capture;
    std::vector<std::string> reported;
    auto failing = [&]() -> Task<> {
        co_await scheduler.WaitForFrames(1);
        throw std::runtime_error("outer");
    };
    // The game's own helper attaches a hook like this one to the tasks it does not await.
    failing().OnFailed(
        [&](std::exception_ptr error) { reported.push_back("[Error!] " + Platform::Tasks::DescribeException(error)); });
    // The task handle is already gone here, yet the hook still runs, so it must not depend on that
    // handle's lifetime.
    engine.loop.RunFrame();
    EXPECT_EQ(reported, std::vector<std::string>{"[Error!] outer"});
    EXPECT_EQ(capture.Lines().size(), 0u);

    // A hook attached after the failure is called at once.
    auto already = []() -> Task<> {
        throw std::runtime_error("early");
        // Never reached, but it makes the lambda a coroutine. Without it the throw would leave the
        // call itself instead of faulting the task.
        co_return;
    }();
    EXPECT_TRUE(already.IsFaulted());
    already.OnFailed([&](std::exception_ptr) { reported.push_back("late hook"); });
    EXPECT_EQ(reported.back(), "late hook");
}

TEST(TaskErrorsTest, DescriptionsIncludeNestedFailures) {
    std::exception_ptr error;
    try {
        try {
            throw std::runtime_error("inner");
        } catch (...) {
            // Keeps the exception being handled inside the new one, so the description can walk
            // from the outermost failure inwards.
            std::throw_with_nested(std::runtime_error("outer"));
        }
    } catch (...) {
        error = std::current_exception();
    }
    EXPECT_EQ(Platform::Tasks::DescribeException(error), "outer ---> inner");
}

TEST_F(TaskTest, CancellingTheOwnerStopsTheWholeChainWithoutResumingIt) {
    // Held by pointer so that the test can destroy it midway; destruction alone has to cancel.
    auto owner = std::make_unique<CancellationSource>();
    auto released = std::make_shared<int>(0);
    bool resumed = false;
    auto child = [&](std::shared_ptr<int> held) -> Task<> {
        co_await scheduler.WaitForFrames(5);
        resumed = true;
        (void)held;
    };
    auto parent = [&]() -> Task<> {
        co_await child(released);
        resumed = true;
    };
    auto task = parent();
    // Only the outer task is tied to the token; the child's wait knows nothing of it and must be
    // stopped through the chain.
    task.Own(owner->Token());
    engine.loop.RunFrames(2);
    // One reference is the test's, the other the suspended child's parameter.
    EXPECT_EQ(released.use_count(), 2);
    owner.reset(); // the owner goes away
    engine.loop.RunFrame();
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(released.use_count(), 1); // the coroutines' locals were released
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
    EXPECT_THROW(task.Result(), Platform::Exception);
}

TEST_F(TaskTest, AWaitWithACancelledTokenIsDroppedAndDestroyingTheSchedulerReleasesWaiters) {
    CancellationSource owner;
    bool resumed = false;
    auto task = [&]() -> Task<> {
        // Here the token goes to the wait itself, not to the task, and the task still ends up
        // cancelled.
        co_await scheduler.WaitForFrames(1, owner.Token());
        resumed = true;
    }();
    owner.Cancel();
    engine.loop.RunFrame();
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(task.IsCanceled());

    auto held = std::make_shared<int>(0);
    {
        // Not hooked to the loop, so nothing updates it and only its destructor can release the
        // waiter.
        MainThreadScheduler local(engine.time);
        [&](std::shared_ptr<int> keep) -> Task<> {
            co_await local.WaitForFrames(100);
            (void)keep;
        }(held);
        EXPECT_EQ(held.use_count(), 2);
    }
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(TaskTest, DestroyingTheCancelledWaitsReleasesTheirChainsWithoutAFrame) {
    CancellationSource owner;
    auto released = std::make_shared<int>(0);
    auto kept = std::make_shared<int>(0);
    auto child = [&](std::shared_ptr<int> held) -> Task<> {
        co_await scheduler.WaitForFrames(5);
        (void)held;
    };
    auto parent = [&](std::shared_ptr<int> held) -> Task<> { co_await child(held); };
    auto cancelled = parent(released);
    cancelled.Own(owner.Token());
    auto running = parent(kept);
    owner.Cancel();
    scheduler.DestroyCancelled(); // no frame runs: the game is quitting
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_EQ(released.use_count(), 1);
    // Three references: the test's, the parent's parameter and the child's copy of it.
    EXPECT_EQ(kept.use_count(), 3); // the other chain waits on, untouched
    EXPECT_EQ(scheduler.WaitingCount(), 1u);
    engine.loop.RunFrames(6);
    EXPECT_TRUE(running.IsDone());
    EXPECT_EQ(kept.use_count(), 1);
}

// Waits 1 and 3 fall due in the same frame and keep their starting order, even though wait 2 has
// left from between them a frame earlier.
TEST_F(TaskTest, WaitsResumeInTheOrderTheyBegan) {
    std::vector<int> order;
    auto wait = [&](int id, int frames) -> Task<> {
        co_await scheduler.WaitForFrames(frames);
        order.push_back(id);
    };
    wait(1, 2);
    wait(2, 1);
    wait(3, 2);
    engine.loop.RunFrames(2);
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

} // namespace
