// The log hook hands lines to subscribers on the main thread at the next frame, in the order they
// were written, from any thread; a subscriber that logs waits for the next frame.
#include "platform/services/EngineLogHook.h"

#include "platform/core/LogSink.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Platform::Services::EngineLogRecord;

// Writes lines to the global log sink and checks when, where and in what order the hook passes
// them on. Ordinary subscribers get their lines inside RunFrame, so these tests write first, check
// that the frame delivers, and can collect into plain vectors. Threaded subscribers are called
// within Write itself, on the writing thread, and need a lock of their own. The last test covers
// the crash report store, which stands apart from the hook and the loop.
TEST(EngineLogHook, LinesFromTwoThreadsArriveOnTheMainThreadInOrder) {
    // The sink's output is written from both threads: a counter, where a capture's list would race.
    std::atomic<int> written{0};
    const Platform::ScopedLogOutput output([&](Platform::ELogLevel, std::string_view) { ++written; });
    Support::Engine::HeadlessEngine engine;
    Platform::Services::EngineLogHook hook(engine.loop);
    std::vector<std::string> lines;
    const auto main = std::this_thread::get_id();
    bool offThread = false;
    // No lock guards the list, because delivery is expected on the main thread alone. The flag is
    // sticky: one call from another thread leaves it set.
    hook.Subscribe([&](const EngineLogRecord& record) {
        offThread = offThread || std::this_thread::get_id() != main;
        lines.push_back(record.condition);
    });
    const auto write = [](char who) {
        for (int i = 0; i < 200; ++i)
            Platform::LogSink::Instance().Write(Platform::ELogLevel::Log, who + std::to_string(i));
    };
    std::thread first(write, 'a');
    std::thread second(write, 'b');
    first.join();
    second.join();
    // Both writers have been joined, so all 400 lines are written by now and only the missing
    // frame holds them back.
    EXPECT_TRUE(lines.empty()) << "nothing before the frame";
    engine.loop.RunFrame();
    ASSERT_EQ(lines.size(), 400u);
    EXPECT_FALSE(offThread);
    int nextA = 0;
    int nextB = 0;
    // How the two threads interleave is left open, so each writer has its own counter. "a0, b0,
    // a1" passes; "a1" ahead of "a0" fails.
    for (const std::string& line : lines) {
        int& next = line[0] == 'a' ? nextA : nextB;
        EXPECT_EQ(line.substr(1), std::to_string(next)) << line;
        ++next;
    }
    // The output still got every line as well.
    EXPECT_EQ(written.load(), 400);
}

TEST(EngineLogHook, ASubscriberThatLogsSeesItsLineTheNextFrame) {
    Platform::LogCapture capture;
    Support::Engine::HeadlessEngine engine;
    Platform::Services::EngineLogHook hook(engine.loop);
    std::vector<std::string> seen;
    hook.Subscribe([&](const EngineLogRecord& record) {
        seen.push_back(record.condition);
        // Only lines that do not begin with "echo" are answered. Without this check each echo
        // would cause another one in every later frame.
        if (record.condition.rfind("echo", 0) != 0)
            Platform::LogSink::Instance().Write(Platform::ELogLevel::Warning, "echo " + record.condition);
    });
    Platform::LogSink::Instance().Write(Platform::ELogLevel::Error, "boom");
    engine.loop.RunFrame();
    EXPECT_EQ(seen, std::vector<std::string>{"boom"});
    engine.loop.RunFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"boom", "echo boom"}));
    // The echo caused no new line, so a third frame has nothing to deliver.
    engine.loop.RunFrame();
    EXPECT_EQ(seen.size(), 2u);
}

TEST(EngineLogHook, SubscribersJoiningOrLeavingWhileToldAreSafe) {
    Platform::LogCapture capture;
    Support::Engine::HeadlessEngine engine;
    Platform::Services::EngineLogHook hook(engine.loop);
    std::vector<std::string> seen;
    // The token is declared ahead of the subscription because the callback captures it by
    // reference and needs its value, assigned once Subscribe returns, to unsubscribe itself.
    std::uint64_t first = 0;
    first = hook.Subscribe([&](const EngineLogRecord& record) {
        seen.push_back("first " + record.condition);
        hook.Unsubscribe(first);
        hook.Subscribe([&](const EngineLogRecord& later) { seen.push_back("joined " + later.condition); });
    });
    Platform::LogSink::Instance().Write(Platform::ELogLevel::Log, "one");
    Platform::LogSink::Instance().Write(Platform::ELogLevel::Log, "two");
    // Two lines wait for this frame. The first subscriber takes "one", leaves and adds the joiner;
    // "two" then reaches neither, since one has gone and the other is not yet being told.
    engine.loop.RunFrame();
    EXPECT_EQ(seen, std::vector<std::string>{"first one"}) << "a joiner hears from the next frame on";
    Platform::LogSink::Instance().Write(Platform::ELogLevel::Log, "three");
    engine.loop.RunFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"first one", "joined three"}));
}

TEST(EngineLogHook, AThreadedSubscriberHearsEachLineAtOnceOnTheThreadThatWroteIt) {
    Platform::LogCapture capture;
    Support::Engine::HeadlessEngine engine;
    Platform::Services::EngineLogHook hook(engine.loop);
    std::vector<std::pair<std::string, std::thread::id>> seen;
    // The callback runs on whichever thread writes, so the list needs this lock during the
    // callbacks. The checks below read it without the lock, after the worker has been joined.
    std::mutex seenMutex;
    const std::uint64_t token = hook.SubscribeThreaded([&](const EngineLogRecord& record) {
        const std::lock_guard lock(seenMutex);
        seen.emplace_back(record.condition, std::this_thread::get_id());
        // A line written while told reaches no one, also not this subscriber.
        Platform::LogSink::Instance().Write(Platform::ELogLevel::Log, "echo");
    });
    std::thread::id workerId;
    std::thread worker([&] {
        workerId = std::this_thread::get_id();
        Platform::LogSink::Instance().Write(Platform::ELogLevel::Exception, "worker");
    });
    worker.join();
    Platform::LogSink::Instance().Write(Platform::ELogLevel::Error, "main");
    // No frame is run in this test, so both lines came directly from Write. The two "echo" lines
    // written inside the callback are absent.
    ASSERT_EQ(seen.size(), 2u) << "before any frame";
    EXPECT_EQ(seen[0], std::make_pair(std::string("worker"), workerId));
    EXPECT_EQ(seen[1], std::make_pair(std::string("main"), std::this_thread::get_id()));
    hook.UnsubscribeThreaded(token);
    Platform::LogSink::Instance().Write(Platform::ELogLevel::Error, "after");
    EXPECT_EQ(seen.size(), 2u);
}

TEST(CrashReportStore, KeepsAndDeletesReports) {
    Platform::Services::CrashReportStore store;
    EXPECT_TRUE(store.Reports().empty());
    store.Add({1767225600, "segfault in frame 12"});
    store.Add({1767225700, "abort"});
    // Deletion goes by position: removing the first report moves "abort" down to index 0.
    store.Delete(0);
    ASSERT_EQ(store.Reports().size(), 1u);
    EXPECT_EQ(store.Reports()[0].text, "abort");
    // One report is left, so index 7 is out of range; the call has to return without throwing.
    store.Delete(7);
    store.DeleteAll();
    EXPECT_TRUE(store.Reports().empty());
}

} // namespace
