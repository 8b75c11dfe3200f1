#pragma once

// Reports each exception that reaches the engine's log straight to the analytics back end, from
// whichever thread logged it: an event named after the log type, with the message split at its
// first colon into the sub-event (the exception's type) and the parameter (its text), whose value
// is the stack trace. One message is reported at most once every ten seconds of real time.

#include "platform/core/LogSink.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform::Engine {
class ITime;
}
namespace Platform::Services {
class EngineLogHook;
}
namespace Zelk::Analytics {
class AnalyticsParameters;
class IAnalyticsProvider;
} // namespace Zelk::Analytics

namespace Ecs::Analytics {

// What ExceptionAnalytics keeps.
struct ExceptionAnalyticsNeeds {
    Zelk::Analytics::IAnalyticsProvider& _provider;
    // Its real time is read from any thread.
    const Platform::Engine::ITime& _time;
    Platform::Services::EngineLogHook& _logHook;
};

class ExceptionAnalytics final : public Platform::Di::IInitializable,
                                 public Platform::Di::IDisposable,
                                 private Platform::Di::Keeps<ExceptionAnalyticsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;

    // Seconds of real time before the same message is reported again.
    static constexpr float ThrottleSeconds = 10.0f;

    using Keeps::Keeps;
    ExceptionAnalytics(const ExceptionAnalytics&) = delete;
    ExceptionAnalytics& operator=(const ExceptionAnalytics&) = delete;
    ~ExceptionAnalytics() override;

    // Listens to every line of the log, on the thread that writes it.
    void Initialize() override;
    void Dispose() override;

    // Any thread; never throws. Only exceptions are reported.
    void OnSendAnalytics(const std::string& condition, const std::string& stacktrace, Platform::ELogLevel type);
    // Any thread; never throws. Messages of several threads are handled one after another; one
    // that arrives on the thread already handling a message (the back end logged it) is dropped.
    void SendException(const std::string& condition, const std::string& stacktrace, Platform::ELogLevel type);

    // What the reporter holds between messages, for tests: no sub-event and no parameter. They take
    // the lock, so they are never called from inside the back end's call.
    std::size_t EventChildCount() const;
    std::size_t ParameterCount() const;
    // The real time before which a message key is not reported again; absent for a key never seen.
    std::optional<float> ThrottledUntil(std::string_view key) const;

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    // Steps one to seven for one message, under the lock; may throw.
    void Report(const std::string& condition, const std::string& stacktrace, Platform::ELogLevel type);
    // The event tree of the sub-events and parameters held.
    Zelk::Analytics::AnalyticsParameters Tree() const;
    void Clear();

    mutable std::mutex _lock;
    // For each message key, the real time before which it is not reported again; never trimmed.
    std::unordered_map<std::string, float, TextHash, std::equal_to<>> _exceptions;
    // The sub-events and parameters of the message being handled. Their slots are kept and reused
    // (only the counts go back to zero), so a repeated message allocates nothing.
    std::vector<std::string> _eventChild;
    std::size_t _eventChildCount = 0;
    std::vector<std::pair<std::string, std::string>> _parameters;
    std::size_t _parameterCount = 0;
    std::uint64_t _subscription = 0;
};

} // namespace Ecs::Analytics
