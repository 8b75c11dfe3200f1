#pragma once

#include "services/analytics/AnalyticsValue.h"

#include <cstdint>
#include <functional>
#include <source_location>
#include <string>
#include <vector>

namespace Zelk::Analytics {

enum class EConsoleType : std::int32_t {
    Empty = 0,
    Analytics = 2,
    Statistics = 4,
    Log = 8,
    Warning = 16,
    Error = 32,
};

struct DebugConsoleElement {
    std::string Name;
    std::vector<AnalyticsValue> Parameters;
    std::string StackTrace;
    EConsoleType ConsoleType = EConsoleType::Empty;
    bool Multiline = false;
};

// A flushed event as the debug screens list it.
struct SentEvent {
    float Timestamp = 0.0f; // seconds since start, real time
    std::string Name;       // the dotted name
    AnalyticsParameters Parameters;
    std::string Stacktrace; // where the flush was called
};

// Where the debug overlay listens: one hook for console elements and one for sent events, each
// holding at most one callback. One object for the run, held by the project container.
class DebugConsole {
public:
    using DebugSendEvent = std::function<void(const DebugConsoleElement&)>;
    using DebugBypassSendEvent = std::function<void(const SentEvent&)>;
    using Parameters = std::vector<AnalyticsValue>;

    // Replaces any earlier callback.
    void Subscribe(DebugSendEvent debugCallback) { _debugEvent = std::move(debugCallback); }
    void Unsubscribe() { _debugEvent = nullptr; }
    void SubscribeByPass(DebugBypassSendEvent debugCallback) { _debugByPassEvent = std::move(debugCallback); }
    void UnsubscribeByPass() { _debugByPassEvent = nullptr; }
    // Both hooks empty again, as at start.
    void Reset();

    void ByPass(const SentEvent& sentEvent) const;

    void Analytics(const std::string& name, bool multiline, const Parameters& parameters,
                   std::source_location caller = std::source_location::current()) const;
    void Statistics(const std::string& name, bool multiline, const Parameters& parameters,
                    std::source_location caller = std::source_location::current()) const;
    void Log(const std::string& name, bool multiline, const Parameters& parameters,
             std::source_location caller = std::source_location::current()) const;
    void Warning(const std::string& name, bool multiline, const Parameters& parameters,
                 std::source_location caller = std::source_location::current()) const;
    void Error(const std::string& name, bool multiline, const Parameters& parameters,
               std::source_location caller = std::source_location::current()) const;

    // Of the short forms only Log reaches the hook (single-line); the others do nothing.
    void Log(const std::string& name, const Parameters& parameters,
             std::source_location caller = std::source_location::current()) const;
    void Analytics(const std::string&, const Parameters&) const {}
    void Statistics(const std::string&, const Parameters&) const {}
    void Warning(const std::string&, const Parameters&) const {}
    void Error(const std::string&, const Parameters&) const {}

    // "file:line function", the place the debug screens show for want of a call stack.
    static std::string Place(const std::source_location& location);

private:
    void Send(EConsoleType type, const std::string& name, bool multiline, const Parameters& parameters,
              const std::source_location& caller) const;

    DebugSendEvent _debugEvent;
    DebugBypassSendEvent _debugByPassEvent;
};

} // namespace Zelk::Analytics
