// Compiled optimised in every build (see CMakeLists.txt): GCC 12 at -O2 built the token argument of a
// wait inside a coroutine's loop from registers that held the local token before the coroutine was
// suspended, so the second pass of such a loop read a stale token. Debug builds never show it.

#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using Platform::Tasks::CancellationSource;
using Platform::Tasks::CancellationToken;
using Platform::Tasks::ETaskStatus;
using Platform::Tasks::ETimeKind;
using Platform::Tasks::MainThreadScheduler;
using Platform::Tasks::Task;

enum class EWaitKind { Frames, Milliseconds, Until };

// A view's shape: the owner hands out its lifetime token, and a coroutine of its own takes it into a
// local once, then waits on it a frame at a time.
class Placement {
public:
    explicit Placement(MainThreadScheduler& scheduler) : _scheduler(scheduler) {}

    // A fixed count, as the views place a panel over a fixed number of frames.
    static constexpr int PassCount = 3;

    CancellationToken Lifetime() const { return _lifetime.Token(); }
    void Cancel() { _lifetime.Cancel(); }
    int Passes() const { return _passes; }

    // Each wait is called in the loop's body, as the game's views call them.
    Task<> PlaceByFrames() {
        const CancellationToken lifetime = Lifetime();
        for (int pass = 0; pass < PassCount; ++pass) {
            co_await _scheduler.WaitForFrames(1, lifetime);
            ++_passes;
        }
    }

    Task<> PlaceByTime() {
        const CancellationToken lifetime = Lifetime();
        for (int pass = 0; pass < PassCount; ++pass) {
            co_await _scheduler.WaitMilliseconds(100, ETimeKind::Scaled, lifetime);
            ++_passes;
        }
    }

    Task<> PlaceWhenReady() {
        const CancellationToken lifetime = Lifetime();
        for (int pass = 0; pass < PassCount; ++pass) {
            // Not ready when asked at the wait, ready at the next frame.
            co_await _scheduler.WaitUntil([asked = 0]() mutable { return ++asked > 1; }, lifetime);
            ++_passes;
        }
    }

    Task<> Place(EWaitKind kind) {
        switch (kind) {
        case EWaitKind::Frames:
            return PlaceByFrames();
        case EWaitKind::Milliseconds:
            return PlaceByTime();
        case EWaitKind::Until:
            break;
        }
        return PlaceWhenReady();
    }

private:
    MainThreadScheduler& _scheduler;
    CancellationSource _lifetime;
    int _passes = 0;
};

// Frames of a tenth of a second, each updating the scheduler, as the frame loop does.
class FrameTime final : public Platform::Engine::ITime {
public:
    float DeltaTime() const override { return 0.1f; }
    float UnscaledDeltaTime() const override { return 0.1f; }
    float FixedDeltaTime() const override { return 0.02f; }
    float TimeScale() const override { return 1.0f; }
    void TimeScale(float) override {}
    std::int64_t FrameCount() const override { return _frame; }
    double ScaledTimeSinceStart() const override { return static_cast<double>(_frame) * 0.1; }
    double UnscaledTimeSinceStart() const override { return ScaledTimeSinceStart(); }
    double RealtimeSinceStartup() const override { return ScaledTimeSinceStart(); }
    std::int64_t UtcNowSeconds() const override { return 0; }
    std::int64_t UtcNowMilliseconds() const override { return 0; }

    void Advance() { ++_frame; }

private:
    std::int64_t _frame = 0;
};

class SchedulerLoopTest : public ::testing::Test {
protected:
    SchedulerLoopTest() : scheduler(time) {}

    void RunFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            time.Advance();
            scheduler.Update();
        }
    }

    FrameTime time;
    MainThreadScheduler scheduler;
};

TEST_F(SchedulerLoopTest, EveryPassOfALoopWaitsOnTheLocalTokenItTook) {
    struct Case {
        std::string name;
        EWaitKind kind;
    };
    const Case cases[] = {
        {"frames", EWaitKind::Frames}, {"time", EWaitKind::Milliseconds}, {"condition", EWaitKind::Until}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Many runs: a stale register is whatever the resuming caller left there, so one run may pass.
        for (int run = 0; run < 20; ++run) {
            Placement placement(scheduler);
            Task<> task = placement.Place(c.kind);
            RunFrames(Placement::PassCount + 1);
            ASSERT_EQ(task.Status(), ETaskStatus::Succeeded) << "run " << run;
            ASSERT_EQ(placement.Passes(), Placement::PassCount) << "run " << run;
        }
    }
}

TEST_F(SchedulerLoopTest, CancellingTheOwnerBetweenPassesStopsTheLoopAtItsNextWait) {
    for (EWaitKind kind : {EWaitKind::Frames, EWaitKind::Milliseconds, EWaitKind::Until}) {
        Placement placement(scheduler);
        Task<> task = placement.Place(kind);
        RunFrames(1);
        const int passes = placement.Passes();
        placement.Cancel();
        RunFrames(3);
        EXPECT_EQ(task.Status(), ETaskStatus::Canceled);
        EXPECT_EQ(placement.Passes(), passes);
        EXPECT_EQ(scheduler.WaitingCount(), 0u);
    }
}

} // namespace
