/*
 * Drives the frame loop without a display and checks the order of a frame's phases, the advance of
 * time, quitting, kernels that change during a frame, and errors nobody caught. Kernels and hooks
 * append their names to one shared log, so the order of its entries is the order of the calls.
 * Time moves by a set step per frame instead of the wall clock, which makes the step and
 * millisecond counts exact. The EngineTime tests need no loop and feed the time object directly.
 */
#include "platform/engine/FrameLoop.h"

#include "platform/core/LogSink.h"

#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Platform::Engine::IFrameKernel;

// Writes to a log it does not own: several kernels share one vector to get a single sequence, and
// that vector must outlive them.
class RecordingKernel final : public IFrameKernel {
public:
    RecordingKernel(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
    void FixedTick() override { _log.push_back(_name + ".Fixed"); }
    void Tick() override { _log.push_back(_name + ".Tick"); }
    void LateTick() override { _log.push_back(_name + ".Late"); }
    void GuiRender() override { _log.push_back(_name + ".Gui"); }

private:
    std::string _name;
    std::vector<std::string>& _log;
};

class FrameLoopTest : public ::testing::Test {
protected:
    // A frame of 0.05 s is two and a half fixed steps of 0.02 s, so a remainder has to be carried
    // from one frame to the next.
    FrameLoopTest() : engine(0.05) { engine.time.FixedDeltaTime(0.02f); }

    Support::Engine::HeadlessEngine engine;
    std::vector<std::string> log;
};

TEST_F(FrameLoopTest, RunsFixedStepsThenEachPhaseOfEveryKernelInRegistrationOrder) {
    RecordingKernel a("A", log);
    RecordingKernel b("B", log);
    engine.loop.AddKernel(a);
    engine.loop.AddKernel(b);
    engine.loop.OnUpdate().Subscribe([this] { log.push_back("Update"); });
    engine.loop.OnLateUpdate().Subscribe([this] { log.push_back("LateUpdate"); });
    engine.loop.OnFrameEnd().Subscribe([this] { log.push_back("End"); });

    // 0.05 s frames over 0.02 s fixed steps: 2 steps, then 3 (0.1 carried 0.01 + 0.05 = 0.06 -> 3).
    engine.loop.RunFrame();
    // A fixed step visits all kernels before the next step starts, hence A, B, A, B and not A, A,
    // B, B. The hooks sit on opposite sides of their phase: update runs before the first Tick,
    // late update after the last LateTick.
    EXPECT_EQ(log, (std::vector<std::string>{"A.Fixed", "B.Fixed", "A.Fixed", "B.Fixed", "Update", "A.Tick", "B.Tick",
                                             "A.Late", "B.Late", "LateUpdate", "A.Gui", "B.Gui", "End"}));
    log.clear();
    engine.loop.RunFrame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "A.Fixed"), 3);
}

TEST_F(FrameLoopTest, AnimationHooksRunAfterEveryKernelsTickAndBeforeTheFirstLateTick) {
    RecordingKernel a("A", log);
    RecordingKernel b("B", log);
    engine.loop.AddKernel(a);
    engine.loop.AddKernel(b);
    engine.loop.OnAnimate().Subscribe([this] { log.push_back("Animate"); });
    engine.loop.RunFrame();
    // Gives the index of the first such entry, or the size of the log if there is none. Comparing
    // with a neighbour plus one proves that nothing ran in between.
    const auto at = [this](const char* entry) { return std::find(log.begin(), log.end(), entry) - log.begin(); };
    EXPECT_EQ(at("Animate"), at("B.Tick") + 1);
    EXPECT_EQ(at("A.Late"), at("Animate") + 1);
}

TEST_F(FrameLoopTest, TimeScaleZeroStopsScaledTimeAndFixedStepsButNotRealTime) {
    RecordingKernel a("A", log);
    engine.loop.AddKernel(a);
    engine.loop.RunFrames(2);
    engine.time.TimeScale(0.0f);
    log.clear();
    engine.loop.RunFrames(10);

    EXPECT_EQ(std::count(log.begin(), log.end(), "A.Fixed"), 0);
    // Kernels are still ticked while time stands still, with a delta of zero. Code that should
    // pause must look at the delta and not expect Tick to stop.
    EXPECT_EQ(std::count(log.begin(), log.end(), "A.Tick"), 10);
    EXPECT_FLOAT_EQ(engine.time.DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(engine.time.UnscaledDeltaTime(), 0.05f);
    // Only the two frames before the pause count here: 2 x 0.05 = 0.1 s. Real time and UTC take
    // all twelve: 12 x 0.05 = 0.6 s, or 600 ms.
    EXPECT_NEAR(engine.time.ScaledTimeSinceStart(), 0.1, 1e-9);
    EXPECT_NEAR(engine.time.RealtimeSinceStartup(), 0.6, 1e-9);
    EXPECT_EQ(engine.time.UtcNowMilliseconds(), 600);
    EXPECT_EQ(engine.time.FrameCount(), 12);
}

TEST_F(FrameLoopTest, QuitEndsTheRunAfterThatFrameAndFiresQuitOnce) {
    int quits = 0;
    engine.application.OnQuit().Subscribe([&] { ++quits; });
    engine.loop.OnUpdate().Subscribe([this] {
        // The counter is already raised when update runs, so this fires in the third frame, which
        // still finishes and is counted by RunFrames.
        if (engine.time.FrameCount() == 3) engine.application.Quit();
    });

    EXPECT_EQ(engine.loop.RunFrames(100), 3);
    EXPECT_EQ(quits, 1);
    // Once quit, the loop refuses further frames: RunFrame returns false, RunUntilQuit runs zero
    // frames, and the quit event does not fire again.
    EXPECT_FALSE(engine.loop.RunFrame());
    EXPECT_EQ(engine.loop.RunUntilQuit(), 0);
    EXPECT_EQ(quits, 1);
}

TEST_F(FrameLoopTest, KernelRemovedDuringAFrameStopsAtOnceAndOneAddedStartsNextFrame) {
    RecordingKernel a("A", log);
    RecordingKernel b("B", log);
    // Registered before the kernel it removes, so the swap happens in the middle of the Tick
    // phase, just ahead of that kernel's turn.
    struct Swapper final : IFrameKernel {
        Platform::Engine::FrameLoop* loop = nullptr;
        IFrameKernel* remove = nullptr;
        IFrameKernel* add = nullptr;
        void FixedTick() override {}
        void Tick() override {
            if (remove == nullptr) return;
            // The exchange clears the pointer, which makes the swap happen once; the second frame
            // then returns early above.
            loop->RemoveKernel(*std::exchange(remove, nullptr));
            loop->AddKernel(*add);
        }
        void LateTick() override {}
        void GuiRender() override {}
    } swapper;
    swapper.loop = &engine.loop;
    swapper.remove = &a;
    swapper.add = &b;
    engine.loop.AddKernel(swapper);
    engine.loop.AddKernel(a);
    // Suppresses fixed steps. They come before Tick, so A would otherwise log some before it is
    // removed.
    engine.time.TimeScale(0.0f);

    engine.loop.RunFrame();
    // A lost its Tick though it was registered when the frame began, and B gets neither the rest
    // of the Tick phase nor the later phases of this frame.
    EXPECT_EQ(log, std::vector<std::string>{});
    engine.loop.RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"B.Tick", "B.Late", "B.Gui"}));
}

TEST(EngineTimeTest, RejectsANegativeOrNonFiniteTimeScale) {
    Platform::Engine::EngineTime time;
    EXPECT_THROW(time.TimeScale(-1.0f), Platform::Exception);
    // NaN compares false with every number, so a test for a negative value alone would let it
    // through. The rejected calls leave the scale at 1.
    EXPECT_THROW(time.TimeScale(std::numeric_limits<float>::quiet_NaN()), Platform::Exception);
    EXPECT_FLOAT_EQ(time.TimeScale(), 1.0f);
}

TEST(EngineTimeTest, UtcSecondsRoundTowardsThePast) {
    Platform::Engine::EngineTime time;
    // Integer division would round towards zero and give 0 for -1 ms. Here the result is rounded
    // down: -1 gives -1, -1000 gives -1 and -1001 gives -2.
    const std::pair<std::int64_t, std::int64_t> cases[] = {{0, 0},   {999, 0},    {1000, 1},
                                                           {-1, -1}, {-1000, -1}, {-1001, -2}};
    for (const auto& [milliseconds, seconds] : cases) {
        time.SetUtcMilliseconds(milliseconds);
        EXPECT_EQ(time.UtcNowSeconds(), seconds) << milliseconds;
    }
}

TEST(EngineTimeTest, HeadlessUtcDoesNotDriftOverManyFractionalSteps) {
    Platform::Engine::EngineTime time;
    time.SetUtcMilliseconds(1'700'000'000'000);
    Platform::Engine::HeadlessFrameClock clock(1.0 / 60.0);
    for (int i = 0; i < 6000; ++i) clock.NextFrame(time, 30);
    // 6000 frames of 1/60 s are 100 s, so 100,000 ms are added. Rounding each frame to 17 ms would
    // add 102,000 and cutting it to 16 ms 96,000, so the fraction has to be carried.
    EXPECT_EQ(time.UtcNowMilliseconds(), 1'700'000'100'000);
}

TEST(EngineTimeTest, ALongStallRunsAtMostTheCapOfFixedStepsAndDropsTheRest) {
    Platform::Engine::EngineTime time;
    time.BeginFrame(10.0);
    EXPECT_EQ(time.TakeFixedSteps(), Platform::Engine::EngineTime::MaxFixedStepsPerFrame);
    time.BeginFrame(0.02);
    // The time beyond the cap is gone: a normal frame after the stall yields one step. Keeping the
    // backlog would make slow frames cause more slow frames.
    EXPECT_EQ(time.TakeFixedSteps(), 1);
}

} // namespace

namespace {

// Throws from the phases it is told to, and records the ones it ran.
class ThrowingKernel final : public IFrameKernel {
public:
    ThrowingKernel(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
    void FixedTick() override { Run("Fixed"); }
    void Tick() override { Run("Tick"); }
    void LateTick() override { Run("Late"); }
    void GuiRender() override { Run("Gui"); }
    // The view points into the kernel's own string and is valid as long as the kernel lives. This
    // name appears in the loop's error text.
    std::string_view KernelName() const override { return _name; }

    // Holds the phase that shall fail, spelled as in the calls above. When empty it matches none,
    // so clearing it repairs the kernel.
    std::string throwIn;

private:
    void Run(const std::string& phase) {
        // Throws before recording, so a broken phase leaves no entry in the log.
        if (phase == throwIn) throw std::runtime_error(_name + " broke in " + phase);
        _log.push_back(_name + "." + phase);
    }
    std::string _name;
    std::vector<std::string>& _log;
};

TEST_F(FrameLoopTest, AnUnhandledErrorIsLoggedWithItsSourceCountedAndTheGameGoesOn) {
    engine.time.FixedDeltaTime(1.0f); // no fixed steps
    ThrowingKernel a("A", log);
    ThrowingKernel b("B", log);
    a.throwIn = "Tick";
    engine.loop.AddKernel(a);
    engine.loop.AddKernel(b);
    std::vector<std::string> hooks;
    // The guard covers the whole update event, not each subscriber: this throw also keeps the next
    // subscriber from being called. Kernels are guarded one by one, so B still ticks after A
    // failed.
    engine.loop.OnUpdate().Subscribe([] { throw std::runtime_error("hook broke"); });
    engine.loop.OnUpdate().Subscribe([&] { hooks.push_back("after the broken hook"); });
    engine.loop.OnFrameEnd().Subscribe([&] { hooks.push_back("frame end"); });
    engine.loop.IsStrict(false);

    Platform::LogCapture capture;
    ASSERT_TRUE(engine.loop.RunFrame());
    // The broken calls stop there; every other call of the frame runs.
    EXPECT_EQ(log, (std::vector<std::string>{"B.Tick", "A.Late", "B.Late", "A.Gui", "B.Gui"}));
    EXPECT_EQ(hooks, std::vector<std::string>{"frame end"});
    // One error from the update hook and one from A's Tick.
    EXPECT_EQ(engine.loop.UnhandledErrorCount(), 2);
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].level, Platform::ELogLevel::Exception);
    EXPECT_EQ(capture.Lines()[0].text, "[FrameLoop] Unhandled error in update of the frame loop: hook broke");
    EXPECT_EQ(capture.Lines()[1].text, "[FrameLoop] Unhandled error in Tick of A: A broke in Tick");

    a.throwIn.clear();
    log.clear();
    ASSERT_TRUE(engine.loop.RunFrame());
    // A failing kernel stays registered and is called again in the next frame. The hook still
    // throws, so the count below rises from 2 to 3.
    EXPECT_EQ(log, (std::vector<std::string>{"A.Tick", "B.Tick", "A.Late", "B.Late", "A.Gui", "B.Gui"}));
    EXPECT_EQ(engine.loop.UnhandledErrorCount(), 3);
}

// Tests run strict: the first unhandled error leaves the frame as a failure, logged and counted once
// though it passed a guard of its kernel's own on its way out.
TEST_F(FrameLoopTest, AStrictLoopThrowsTheFirstUnhandledErrorOutOfTheFrame) {
    engine.time.FixedDeltaTime(1.0f);
    ThrowingKernel a("A", log);
    a.throwIn = "Late";
    // Puts a second guard inside the loop's own: the inner one turns A's error into an
    // UnhandledErrorException, which then passes the outer one.
    struct Outer final : IFrameKernel {
        Platform::Engine::FrameLoop& loop;
        IFrameKernel& inner;
        Outer(Platform::Engine::FrameLoop& l, IFrameKernel& i) : loop(l), inner(i) {}
        void FixedTick() override {}
        void Tick() override {}
        void LateTick() override {
            loop.RunGuarded("inner", "LateTick", [this] { inner.LateTick(); });
        }
        void GuiRender() override {}
    } outer(engine.loop, a);
    engine.loop.AddKernel(outer);
    ASSERT_TRUE(engine.loop.IsStrict());

    Platform::LogCapture capture;
    // Caught by hand because the message matters: it must name the inner source, where the error
    // arose, and not the kernel around it.
    try {
        engine.loop.RunFrame();
        ADD_FAILURE() << "the error did not leave the frame";
    } catch (const Platform::Engine::UnhandledErrorException& error) {
        EXPECT_EQ(std::string(error.what()), "[FrameLoop] Unhandled error in LateTick of inner: A broke in Late");
    }
    // The outer guard has to recognise an error that was already reported and pass it on;
    // otherwise this count and the logged lines would be 2.
    EXPECT_EQ(engine.loop.UnhandledErrorCount(), 1);
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Exception), 1u);
    // The loop itself is whole: the next frame runs.
    a.throwIn.clear();
    EXPECT_TRUE(engine.loop.RunFrame());
}

} // namespace
