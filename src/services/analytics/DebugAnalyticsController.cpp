/*
 * Records and displays the pending event, then lets the base controller flush it. The event's
 * name, children and parameters are all read before the base call.
 */
#include "services/analytics/DebugAnalyticsController.h"

namespace Zelk::Analytics {

IAnalytics& DebugAnalyticsController::Flush(std::source_location caller) {
    _builder.clear();
    // Event "shop" with children "buy" and "coins" becomes "shop.buy.coins".
    _builder += EventName();
    for (const std::string& child : EventChild()) {
        _builder += '.';
        _builder += child;
    }
    _sent.push_back(SentEvent{SecondsSinceStart(), _builder, Parameters(), DebugConsole::Place(caller)});
    _console.ByPass(_sent.back());

    _fullBuilder.clear();
    for (const auto& [name, value] : Parameters().Entries()) {
        _fullBuilder += name;
        _fullBuilder += " -> ";
        value.AppendText(_fullBuilder);
    }
    _console.Analytics(_builder, true, {AnalyticsValue(_fullBuilder)}, caller);
    // Subscribers get references to the scratch strings, which the next flush overwrites, so a
    // handler that keeps the text must copy it.
    _callback.Fire(_builder, _fullBuilder);
    _fullBuilder.clear();
    return AAnalyticsController::Flush(caller);
}

} // namespace Zelk::Analytics
