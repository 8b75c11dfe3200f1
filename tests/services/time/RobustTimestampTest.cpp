// The server time: parsing the endpoint's body, a fetch over a loopback server with the signal it
// fires, the offline answer, and the least delay of a delayed fetch in game time.
#include "services/time/RobustTimestamp.h"
#include "services/time/LongTimeParser.h"

#include "platform/di/SignalBus.h"
#include "platform/engine/DeviceStatus.h"
#include "platform/http/HttpClient.h"
#include "platform/tasks/Scheduler.h"
#include "support/engine/HeadlessEngine.h"
#include "support/http/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace RobustTimestampTest {

using Zelk::Timestamps::LongTimeParser;
using Zelk::Timestamps::OnTimeFetched;
using Zelk::Timestamps::RobustTimestamp;

// A failed parse gives -1, but -1 can also be a real number, so callers must look at the success
// flag.
TEST(LongTimeParser, ReadsOneSignedIntegerWithBlanksAround) {
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
    // The limits are taken in full, and one above the largest value is refused rather than
    // clamped. Blanks may surround the number but not split it, so "1 2" fails, as does a second
    // sign in "+-3".
    const struct {
        const char* text;
        bool success;
        std::int64_t value;
    } cases[] = {
        {"1700000000\n", true, 1700000000},
        {"  \t42 \r\n", true, 42},
        {"+7", true, 7},
        {"-7", true, -7},
        {"9223372036854775807", true, Max},
        {"-9223372036854775808", true, Min},
        {"9223372036854775808", false, -1},
        {"", false, -1},
        {"   ", false, -1},
        {"abc", false, -1},
        {"12abc", false, -1},
        {"1 2", false, -1},
        {"+-3", false, -1},
        {"-", false, -1},
        {"+", false, -1},
        {"1.5", false, -1},
    };
    const LongTimeParser parser;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto [success, value] = parser.Parse(c.text);
        EXPECT_EQ(success, c.success);
        EXPECT_EQ(value, c.value);
    }
}

struct ServerTime : ::testing::Test {
    ServerTime() {
        // Tasks on the main-thread scheduler go forward only through this subscription, once for
        // each frame the test runs.
        engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
        // The address of the loopback server is set before the service is created from these
        // settings, replacing the default endpoint.
        settings.Url = server.Url("/t/info.txt");
        service = std::make_unique<RobustTimestamp>(
            settings, bus, parser,
            Zelk::Timestamps::RobustTimestampEngine{engine.time, engine.network, http, scheduler});
        // Keeps the time of the signal next to its content, so a test can measure how far the
        // timestamp has moved since.
        bus.Subscribe<OnTimeFetched>([this](const OnTimeFetched& signal) {
            fired.push_back(signal);
            firedAt = engine.time.RealtimeSinceStartup();
        });
    }

    Support::Http::ScriptedAnswer Answer(std::string body, int status = 200) {
        Support::Http::ScriptedAnswer answer;
        answer.status = status;
        answer.body = std::move(body);
        return answer;
    }

    // Frames until the exchange has come back (or the budget is spent), with a moment of real
    // time each frame for the loopback server.
    void RunUntilAnswered(int frames = 400) {
        for (int i = 0; i < frames; ++i) {
            engine.loop.RunFrame();
            // A signal ends the wait, and so does an exchange that finishes without one, as a
            // server error does. Asking for a received request keeps a delayed fetch that has not
            // started from looking finished.
            if (!fired.empty() || (http.PendingCount() == 0 && !server.Received().empty())) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    Support::Http::LoopbackServer server;
    // A frame advances time by 0.1 s, so the frame counts in the tests convert directly: 25 frames
    // are 2.5 s.
    Support::Engine::HeadlessEngine engine{0.1};
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    Platform::Http::HttpClient http{engine.loop, engine.network, {}};
    Platform::Di::SignalBus bus{"Project"};
    LongTimeParser parser;
    RobustTimestamp::Settings settings;
    // Held by pointer so that a test can destroy the service while a fetch is waiting. It is
    // declared after the objects it uses and so is destroyed before them.
    std::unique_ptr<RobustTimestamp> service;
    std::vector<OnTimeFetched> fired;
    double firedAt = 0.0;
};

TEST_F(ServerTime, BeforeAnyFetchItCountsSecondsSinceStartUp) {
    EXPECT_FALSE(service->IsValid());
    EXPECT_EQ(service->Timestamp(), 0);
    for (int i = 0; i < 25; ++i) engine.loop.RunFrame();
    // 2.5 s have passed and the fraction is dropped.
    EXPECT_EQ(service->Timestamp(), 2);
}

TEST_F(ServerTime, TheDefaultEndpointIsOursOnTheTimePathOverTls) {
    const std::string url = RobustTimestamp::Settings{}.Url;
    // A search limited to position 0 matches only at the start, so this tests the prefix. The host
    // is left unchecked.
    EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    EXPECT_TRUE(url.ends_with("/t/info.txt")) << url;
}

TEST_F(ServerTime, AFetchReadsTheBodyAndAnnouncesIt) {
    // A body that is not a number still fires a signal, marked invalid with -1. A 500 fires none,
    // even though its body would parse, so listeners cannot count on hearing back from each fetch.
    const struct {
        const char* name;
        int status;
        const char* body;
        bool signal;
        bool valid;
        std::int64_t timestamp;
    } cases[] = {
        {"a number", 200, "1700000000\n", true, true, 1700000000},
        {"not a number", 200, "abc", true, false, -1},
        {"a server error", 500, "1700000000", false, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A signal left from the previous case would make RunUntilAnswered return at once.
        fired.clear();
        server.Answer("/t/info.txt", Answer(c.body, c.status));
        // The server keeps its list of requests across cases, so the check is for one more than
        // before.
        const std::size_t before = server.Received().size();
        service->LoadActualTime();
        EXPECT_FALSE(service->IsValid()) << "a fetch starts by invalidating the last result";
        RunUntilAnswered();
        ASSERT_EQ(server.Received().size(), before + 1);
        EXPECT_EQ(server.Received().back().method, "GET");
        EXPECT_EQ(service->IsValid(), c.valid);
        if (c.signal) {
            ASSERT_EQ(fired.size(), 1u);
            EXPECT_EQ(fired[0].IsValid, c.valid);
            EXPECT_EQ(fired[0].Timestamp, c.timestamp);
            EXPECT_EQ(service->Timestamp(), c.timestamp);
        } else {
            // A few more frames give a late signal the chance to appear before its absence is
            // accepted.
            for (int i = 0; i < 5; ++i) engine.loop.RunFrame();
            EXPECT_TRUE(fired.empty());
            EXPECT_EQ(http.PendingCount(), 0u);
        }
    }
}

TEST_F(ServerTime, AValidTimeAdvancesWithRealTimeInWholeSeconds) {
    server.Answer("/t/info.txt", Answer("1700000000\n"));
    service->LoadActualTime();
    RunUntilAnswered();
    ASSERT_EQ(fired.size(), 1u);
    ASSERT_TRUE(service->IsValid());
    // The limits fall between frame steps, so small rounding errors in the summed time do not
    // matter. The first loop stops near 2.9 s, which must read as 2 and not round up to 3; the
    // second stops near 3.1 s.
    const double parsedAt = firedAt;
    while (engine.time.RealtimeSinceStartup() < parsedAt + 2.85) engine.loop.RunFrame();
    EXPECT_EQ(service->Timestamp(), 1700000000 + 2);
    while (engine.time.RealtimeSinceStartup() < parsedAt + 3.05) engine.loop.RunFrame();
    EXPECT_EQ(service->Timestamp(), 1700000000 + 3);
}

TEST_F(ServerTime, TheLargestTimeStopsRatherThanWraps) {
    server.Answer("/t/info.txt", Answer("9223372036854775807"));
    service->LoadActualTime();
    RunUntilAnswered();
    ASSERT_TRUE(service->IsValid());
    // Three seconds pass beyond the largest value; a plain addition would overflow the signed
    // integer.
    for (int i = 0; i < 30; ++i) engine.loop.RunFrame();
    EXPECT_EQ(service->Timestamp(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(ServerTime, OfflineTheInvalidSignalFiresInTheSameFrame) {
    server.Answer("/t/info.txt", Answer("1700000000"));
    engine.network.Set(Platform::Engine::ENetworkReachability::None);
    service->LoadActualTime();
    // No frame has run since the call, so the signal must come from within LoadActualTime itself.
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_FALSE(fired[0].IsValid);
    EXPECT_EQ(fired[0].Timestamp, -1);
    EXPECT_EQ(http.PendingCount(), 0u);
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(ServerTime, ADelayedFetchWaitsAtLeastHalfASecondOfGameTime) {
    server.Answer("/t/info.txt", Answer("1700000000"));
    // With game time stopped, the 20 frames below are two seconds of real time and none of game
    // time.
    engine.time.TimeScale(0.0f);
    service->LoadActualTime(0.1f);
    for (int i = 0; i < 20; ++i) engine.loop.RunFrame();
    EXPECT_EQ(http.PendingCount(), 0u) << "paused game time does not count";
    engine.time.TimeScale(1.0f);
    // Four frames are 0.4 s, more than the 0.1 s asked for and less than the 0.5 s minimum.
    for (int i = 0; i < 4; ++i) engine.loop.RunFrame();
    EXPECT_EQ(http.PendingCount(), 0u) << "0.1 s is raised to 0.5 s";
    EXPECT_TRUE(fired.empty());
    RunUntilAnswered();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_TRUE(fired[0].IsValid);
    EXPECT_EQ(server.Received().size(), 1u);
}

TEST_F(ServerTime, AnEndlessDelayNeverFetches) {
    server.Answer("/t/info.txt", Answer("1700000000"));
    // Infinity is accepted as a delay and must neither be cut to a finite wait nor fetch at once;
    // 50 frames are 5 s.
    service->LoadActualTime(std::numeric_limits<float>::infinity());
    for (int i = 0; i < 50; ++i) engine.loop.RunFrame();
    EXPECT_EQ(http.PendingCount(), 0u);
    EXPECT_TRUE(fired.empty());
}

TEST_F(ServerTime, ADelayedFetchStopsWithTheService) {
    server.Answer("/t/info.txt", Answer("1700000000"));
    service->LoadActualTime(1.0f);
    // Destroying the service has to cancel the wait. The 20 frames that follow are 2 s, well past
    // the 1 s delay, so a surviving task would have sent its request.
    service.reset();
    for (int i = 0; i < 20; ++i) engine.loop.RunFrame();
    EXPECT_EQ(http.PendingCount(), 0u);
    EXPECT_TRUE(server.Received().empty());
}

} // namespace RobustTimestampTest
