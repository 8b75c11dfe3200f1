#pragma once

#include "platform/core/Event.h"
#include "platform/core/LogSink.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
}

namespace Platform::Services {

// One line of the engine's log as SDKs receive it. An unhandled error of the frame loop arrives
// as its Exception line; there is no stack to give headless.
struct EngineLogRecord {
    std::string condition;
    std::string stackTrace;
    ELogLevel kind = ELogLevel::Log;
};

// Hands every line of the log sink to its subscribers (the SDKs that collect logs and errors) on
// the main thread: lines are queued as they are written, on any thread, and delivered in the order
// written at the frame loop's next frame begin. A line a subscriber writes while it is told of
// another waits for the next frame, so a subscriber that logs never recurses.
class EngineLogHook {
public:
    using Subscriber = std::function<void(const EngineLogRecord&)>;

    explicit EngineLogHook(Engine::FrameLoop& loop);
    ~EngineLogHook();
    EngineLogHook(const EngineLogHook&) = delete;
    EngineLogHook& operator=(const EngineLogHook&) = delete;

    std::uint64_t Subscribe(Subscriber subscriber);
    void Unsubscribe(std::uint64_t token);

    // Told of each line at once, on the thread that wrote it, for a reporter that must see the line
    // where it happened. A threaded subscriber is safe to call from any thread, never throws, and
    // never subscribes or unsubscribes from inside its call; once UnsubscribeThreaded returns it is
    // called no more.
    // A line it writes itself reaches no subscriber.
    std::uint64_t SubscribeThreaded(Subscriber subscriber);
    void UnsubscribeThreaded(std::uint64_t token);

private:
    void Push(ELogLevel level, std::string_view text);
    void Deliver();

    Engine::FrameLoop& _loop;
    std::uint64_t _tap;
    Event<>::Token _token;
    std::mutex _mutex;
    std::vector<EngineLogRecord> _queue;
    std::size_t _queued = 0;
    std::vector<EngineLogRecord> _delivering;
    bool _deliveringNow = false;
    std::vector<std::pair<std::uint64_t, Subscriber>> _subscribers;
    std::vector<std::pair<std::uint64_t, Subscriber>> _joining;
    std::uint64_t _next = 1;
    std::mutex _threadedMutex;
    std::vector<std::pair<std::uint64_t, Subscriber>> _threaded;
    std::uint64_t _nextThreaded = 1;
};

// Reports of crashes the phone kept from earlier runs, for the analytics SDK to send and delete.
struct CrashReport {
    std::int64_t unixSeconds = 0;
    std::string text;
};

class ICrashReports {
public:
    virtual ~ICrashReports() = default;
    virtual std::vector<CrashReport> Reports() const = 0;
    virtual void Delete(std::size_t index) = 0;
    virtual void DeleteAll() = 0;
};

// Headless there is no earlier crash unless a test adds one.
class CrashReportStore final : public ICrashReports {
public:
    std::vector<CrashReport> Reports() const override { return _reports; }
    void Delete(std::size_t index) override {
        if (index < _reports.size()) _reports.erase(_reports.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void DeleteAll() override { _reports.clear(); }
    void Add(CrashReport report) { _reports.push_back(std::move(report)); }

private:
    std::vector<CrashReport> _reports;
};

} // namespace Platform::Services
