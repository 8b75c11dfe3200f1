#pragma once

#include "platform/core/Event.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "services/analytics/AAnalyticsController.h"
#include "services/analytics/DebugConsole.h"

#include <deque>
#include <string>

namespace Zelk::Analytics {

// What DebugAnalyticsController keeps.
struct DebugAnalyticsControllerNeeds {
    DebugConsole& _console;
};

// The development builds' analytics service: every flushed event is also rendered as text for the
// debug screens and kept in Sent for the whole run.
class DebugAnalyticsController final : public AAnalyticsController,
                                       public Platform::Di::IDisposable,
                                       private Platform::Di::Keeps<DebugAnalyticsControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IAnalytics, Platform::Di::IDisposable>;
    using Callback = Platform::Event<const std::string&, const std::string&>;

    DebugAnalyticsController(const DebugAnalyticsControllerNeeds& needs, IAnalyticsProvider& provider,
                             const Platform::Engine::ITime& time)
        : AAnalyticsController(provider, time), Keeps(needs) {}

    IAnalytics& Flush(std::source_location caller = std::source_location::current()) override;

    // Told the dotted name and the parameter text of every flush.
    Callback::Token Subscribe(Callback::Handler callback) { return _callback.Subscribe(std::move(callback)); }
    bool Unsubscribe(Callback::Token token) { return _callback.Unsubscribe(token); }
    void Dispose() override { _callback.Clear(); }

    const std::deque<SentEvent>& Sent() const { return _sent; }

private:
    Callback _callback;
    // A deque: the event handed to the debug hook stays where it is while the list grows.
    std::deque<SentEvent> _sent;
    // Scratch text for the dotted name and the parameters, kept across flushes.
    std::string _builder;
    std::string _fullBuilder;
};

} // namespace Zelk::Analytics
