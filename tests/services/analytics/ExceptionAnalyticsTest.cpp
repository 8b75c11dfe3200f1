// The exception reporter: the split of a message into its type and text, the ten-second throttle on
// real time (a clock set by hand), what it leaves between messages, and its use from several threads,
// from the log itself and from inside the back end.

#include "services/analytics/ExceptionAnalytics.h"

#include "platform/core/LogSink.h"
#include "platform/engine/Time.h"
#include "platform/services/EngineLogHook.h"
#include "support/engine/HeadlessEngine.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Ecs::Analytics::ExceptionAnalytics;
using Platform::ELogLevel;
using Calls = std::vector<std::string>;

// Real time set by hand, readable from any thread.
class HandClock final : public Platform::Engine::ITime {
public:
    // Atomic because the reporter may read it on a worker thread. The other clocks below stand
    // still, so a throttle measured on one of them would never run out and the test over 25
    // seconds would fail.
    std::atomic<double> now{0.0};

    float DeltaTime() const override { return 0.0f; }
    float UnscaledDeltaTime() const override { return 0.0f; }
    float FixedDeltaTime() const override { return 0.02f; }
    float TimeScale() const override { return 1.0f; }
    void TimeScale(float) override {}
    std::int64_t FrameCount() const override { return 0; }
    double ScaledTimeSinceStart() const override { return 0.0; }
    double UnscaledTimeSinceStart() const override { return 0.0; }
    double RealtimeSinceStartup() const override { return now.load(); }
    std::int64_t UtcNowSeconds() const override { return 0; }
    std::int64_t UtcNowMilliseconds() const override { return 0; }
};

// Records every event from any thread; counts calls that overlap; runs a hook inside each call.
class ThreadedProvider final : public Zelk::Analytics::IAnalyticsProvider {
public:
    void Log(const std::string& eventName) override { Record("Log(" + eventName + ")"); }
    void Log(const std::string& eventName, const Zelk::Analytics::AnalyticsParameters& parameters) override {
        // Counts this call in before anything else, so a result above 1 means another call has not
        // left yet. The hook runs while the call is still counted, so a nested call shows up as an
        // overlap too.
        const int inside = ++_inside;
        if (inside > 1) ++overlapping;
        Record("Log(" + eventName + ", " + Support::Analytics::Shape(parameters) + ")");
        if (during) during();
        --_inside;
        // Thrown last, after the event is recorded and the call counted out. A failed attempt
        // therefore still appears in Sent(), and the next call is not mistaken for an overlap.
        if (failure) throw std::runtime_error("the back end is down");
    }
    void Revenue(const std::string&, double, const std::string&, const std::string&) override {}
    void AdRevenue(const std::string&, double, const std::string&) override {}
    void AllowStatisticsSending(bool) override {}

    // Gives back a copy made under the lock, so a test can walk through it while other threads
    // still record.
    Calls Sent() const {
        const std::lock_guard lock(_mutex);
        return _calls;
    }

    // This hook and the failure flag are plain members without a lock; set them before any other
    // thread starts to report.
    std::function<void()> during;
    bool failure = false;
    std::atomic<int> overlapping{0};

private:
    // Has its own lock instead of relying on the reporter to send one event at a time, so a loss
    // of that order shows up in the overlap count and not as a damaged list.
    void Record(std::string call) {
        const std::lock_guard lock(_mutex);
        _calls.push_back(std::move(call));
    }

    mutable std::mutex _mutex;
    Calls _calls;
    std::atomic<int> _inside{0};
};

// The reporter uses everything declared above it and is therefore built last and destroyed first.
// The hook likewise needs the engine's loop to exist.
struct Exceptions : testing::Test {
    Support::Engine::HeadlessEngine engine;
    Platform::Services::EngineLogHook hook{engine.loop};
    HandClock clock;
    ThreadedProvider provider;
    ExceptionAnalytics reporter{provider, clock, hook};

    // Calls the reporter directly and bypasses the log, so tests that use only this need no
    // Initialize.
    void Send(const std::string& condition, const std::string& trace = "at Main()") {
        reporter.OnSendAnalytics(condition, trace, ELogLevel::Exception);
    }
    // The reporter builds its event in members it reuses; whatever stayed in them would be sent
    // along with the next message.
    void ExpectEmptyBetweenMessages() const {
        EXPECT_EQ(reporter.EventChildCount(), 0u);
        EXPECT_EQ(reporter.ParameterCount(), 0u);
    }
};

TEST_F(Exceptions, OneMessageEveryFrameForTwentyFiveSecondsIsSentAtZeroTenAndTwenty) {
    std::vector<double> sentAt;
    // 1500 frames, from 0 to just under 25 seconds. Frames 600 and 1200 divide to exactly 10.0 and
    // 20.0, so the times can be compared without a tolerance, and a message is let through at the
    // very moment its ten seconds end.
    for (int frame = 0; frame < 60 * 25; ++frame) {
        clock.now = frame / 60.0;
        const std::size_t before = provider.Sent().size();
        Send("NullReferenceException: Object reference not set");
        if (provider.Sent().size() != before) sentAt.push_back(clock.now.load());
    }
    EXPECT_EQ(sentAt, (std::vector<double>{0.0, 10.0, 20.0}));
    EXPECT_EQ(provider.Sent()[0],
              R"x(Log(Exception, {"NullReferenceException": {"Object reference not set": "at Main()"}}))x");
    // The look-up goes by the text alone, without its type. The last event went out at 20, so the
    // next may go at 30.
    EXPECT_EQ(reporter.ThrottledUntil("Object reference not set"), 30.0f);
    ExpectEmptyBetweenMessages();
}

TEST_F(Exceptions, TheTextAfterTheColonIsWhatIsThrottled) {
    Send("KeyNotFoundException: The key Sword was missing");
    Send("KeyNotFoundException: The key Axe was missing");        // same type, another text: its own entry
    Send("InvalidOperationException: The key Sword was missing"); // same text, another type: throttled
    Send("No colon at all");
    // The split drops the colon and the one character after it, normally a space. Here that
    // character is the "x", which leaves nothing as the text.
    Send("Boom:x"); // a colon and one character: the empty text
    EXPECT_EQ(provider.Sent(),
              (Calls{R"x(Log(Exception, {"KeyNotFoundException": {"The key Sword was missing": "at Main()"}}))x",
                     R"x(Log(Exception, {"KeyNotFoundException": {"The key Axe was missing": "at Main()"}}))x",
                     R"x(Log(Exception, {"No colon at all": {"No colon at all": "at Main()"}}))x",
                     R"x(Log(Exception, {"Boom": {"": "at Main()"}}))x"}));
    // The empty text gets a throttle entry like other texts.
    EXPECT_TRUE(reporter.ThrottledUntil(""));
}

TEST_F(Exceptions, AColonWithNothingAfterItAndOtherLogTypesSendNothingAndLeaveNothing) {
    // Unlike "Boom:x" above, there is no character after the colon to skip, so the message is
    // dropped before it is sent or entered in the throttle.
    Send("Broken:");
    ExpectEmptyBetweenMessages();
    EXPECT_FALSE(reporter.ThrottledUntil("Broken:"));
    // The text has a proper type and message, so the log type is the one reason for it to be
    // ignored.
    for (const ELogLevel type : {ELogLevel::Error, ELogLevel::Warning, ELogLevel::Log}) {
        reporter.OnSendAnalytics("Error: went wrong", "at Main()", type);
    }
    EXPECT_TRUE(provider.Sent().empty());
    EXPECT_FALSE(reporter.ThrottledUntil("went wrong"));
}

TEST_F(Exceptions, AFailingBackEndIsNotRetriedBeforeItsTenSeconds) {
    // The throttle entry is made even though the back end throws, and the exception does not reach
    // the caller. The attempt at 0 blocks the one at 9.5, and the one at 10.0 goes through, which
    // makes two.
    provider.failure = true;
    Send("IOException: Disk full");
    ExpectEmptyBetweenMessages();
    clock.now = 9.5;
    Send("IOException: Disk full");
    clock.now = 10.0;
    Send("IOException: Disk full");
    EXPECT_EQ(provider.Sent().size(), 2u);
}

TEST_F(Exceptions, TwoThreadsAtOnceGiveSeparateEventsOfOneChildAndOneParameter) {
    // Letter and number make all 200 texts different. The clock stays at 0 here, so a repeated
    // text would be throttled and the count would fall short.
    const auto send = [&](char who) {
        for (int i = 0; i < 100; ++i) Send(std::string("T") + who + ": message " + who + std::to_string(i), "trace");
    };
    std::thread first(send, 'a');
    std::thread second(send, 'b');
    first.join();
    second.join();
    const Calls calls = provider.Sent();
    ASSERT_EQ(calls.size(), 200u);
    EXPECT_EQ(provider.overlapping, 0) << "messages are handled one after another";
    for (const std::string& call : calls) {
        // {"Ta": {"message a7": "trace"}}: one child holding one parameter.
        EXPECT_EQ(std::count(call.begin(), call.end(), '{'), 2) << call;
        // One colon follows the type and one follows the text; the colon of the message itself was
        // removed by the split. Two messages mixed into one event would raise either count.
        EXPECT_EQ(std::count(call.begin(), call.end(), ':'), 2) << call;
    }
    ExpectEmptyBetweenMessages();
}

TEST_F(Exceptions, AMessageLoggedByTheBackEndWhileReportingIsDroppedWithoutWaiting) {
    // Connects the reporter to the log, without which the Write in the hook below would not reach
    // it.
    reporter.Initialize();
    int inner = 0;
    provider.during = [&] {
        // The hook runs inside each back-end call, so a nested message that got through would call
        // it again without end. This limits it to one round, and the extra event would then fail
        // the check on Sent().
        if (inner++ > 0) return;
        // Straight in, and through the log on this thread: neither may wait for the lock it holds.
        reporter.OnSendAnalytics("SocketException: Send failed", "at Send()", ELogLevel::Exception);
        Platform::LogSink::Instance().Write(ELogLevel::Exception, "SocketException: Log failed");
    };
    Platform::LogCapture capture;
    Send("TimeoutException: Upload stalled");
    EXPECT_EQ(provider.Sent(), Calls{R"x(Log(Exception, {"TimeoutException": {"Upload stalled": "at Main()"}}))x"});
    // A dropped message leaves no throttle entry, so it does not block a later report of the same
    // text.
    EXPECT_FALSE(reporter.ThrottledUntil("Send failed"));
    ExpectEmptyBetweenMessages();
    reporter.Dispose();
}

TEST_F(Exceptions, ItHearsTheLogOnTheThreadThatWritesUntilDisposed) {
    reporter.Initialize();
    reporter.Initialize();
    Platform::LogCapture capture;
    // No frame of the engine runs between the write and the check, so the event must have been
    // sent on the worker itself and not queued for the main loop.
    std::thread worker([] { Platform::LogSink::Instance().Write(ELogLevel::Exception, "Worker: failed at once"); });
    worker.join();
    EXPECT_EQ(provider.Sent().size(), 1u) << "before any frame, once however often initialized";
    Platform::LogSink::Instance().Write(ELogLevel::Error, "Worker: only an error");
    reporter.Dispose();
    Platform::LogSink::Instance().Write(ELogLevel::Exception, "Main: after dispose");
    // Still one event: the error was filtered out by its type, and the last exception came after
    // Dispose. The log write carries no trace, hence the empty value.
    EXPECT_EQ(provider.Sent(), Calls{R"x(Log(Exception, {"Worker": {"failed at once": ""}}))x"});
}

} // namespace
