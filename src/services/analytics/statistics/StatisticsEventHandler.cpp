/*
 * Passes counter changes to a list of listeners it does not own, and lets them change that list
 * from inside a callback. _notifying holds the depth of nested Notify calls; while it is above
 * zero, removal blanks a slot instead of shifting the list. After Dispose, Subscribe throws but
 * Unsubscribe returns quietly, so listeners may still leave during shutdown.
 */
#include "services/analytics/statistics/StatisticsEventHandler.h"

#include "platform/core/Exception.h"

#include <algorithm>

namespace Zelk::Statistics {

StatisticsEventHandler::StatisticsEventHandler(const StatisticsEventHandlerNeeds& needs) : Keeps(needs) {}

bool StatisticsEventHandler::Has(const IStatisticsChangedListener& listener) const {
    return std::find(_listeners.begin(), _listeners.end(), &listener) != _listeners.end();
}

void StatisticsEventHandler::Subscribe(IStatisticsChangedListener& listener) {
    if (_disposed) throw Platform::Exception("StatisticsEventHandler already disposed! " + listener.ToString());
    if (Has(listener)) throw Platform::Exception("Already have that listener! " + listener.ToString());
    _listeners.push_back(&listener);
}

void StatisticsEventHandler::Unsubscribe(IStatisticsChangedListener& listener) {
    if (_disposed) return;
    auto found = std::find(_listeners.begin(), _listeners.end(), &listener);
    if (found == _listeners.end()) throw Platform::Exception("Did not have that listener! " + listener.ToString());
    // Erasing here would move later listeners down: if the second of three left during its own
    // call, the third would be skipped.
    if (_notifying > 0) {
        *found = nullptr;
    } else {
        _listeners.erase(found);
    }
}

void StatisticsEventHandler::Dispose() {
    _disposed = true;
    if (_notifying > 0) {
        std::fill(_listeners.begin(), _listeners.end(), nullptr);
    } else {
        _listeners.clear();
    }
}

void StatisticsEventHandler::Notify(const std::string& parameter, const StatisticsEntry& entry) {
    // The destructor also runs when a listener throws, so the depth is restored and gaps are still
    // closed.
    struct Depth {
        StatisticsEventHandler& handler;
        explicit Depth(StatisticsEventHandler& h) : handler(h) { ++handler._notifying; }
        ~Depth() {
            if (--handler._notifying == 0) std::erase(handler._listeners, nullptr);
        }
    } depth(*this);
    // Listeners added while notifying wait for the next change.
    const std::size_t count = _listeners.size();
    // Goes by index because a subscription during a callback may reallocate the vector and
    // invalidate iterators.
    for (std::size_t i = 0; i < count && i < _listeners.size(); ++i) {
        IStatisticsChangedListener* listener = _listeners[i];
        if (listener && listener->Accepts(parameter)) listener->OnStatisticsChanged(parameter, entry);
    }
}

// Blanked slots are left out, so the count is right during a notification too.
std::size_t StatisticsEventHandler::ListenerCount() const {
    return static_cast<std::size_t>(std::count_if(_listeners.begin(), _listeners.end(),
                                                  [](const IStatisticsChangedListener* l) { return l != nullptr; }));
}

} // namespace Zelk::Statistics
