/*
 * Keeps the impression handlers in a list under one mutex and calls them in order of subscription
 * while that mutex is held. The id of the raising thread is stored beside it, so a handler that
 * tries to change the list gets an exception.
 */
#include "platform/ads/ImpressionEvent.h"

#include "platform/core/Exception.h"

#include <algorithm>

namespace Platform::Ads {

// Relaxed order is enough: a thread only has to recognise an id it stored itself, and another
// thread's id never equals its own.
void ImpressionEvent::CheckNotInHandler() const {
    // The lock is held by this very thread while its handlers run: taking it again would hang.
    if (_firingThread.load(std::memory_order_relaxed) == std::this_thread::get_id()) {
        throw Exception("[ImpressionEvent] A handler may not subscribe or unsubscribe while it is called");
    }
}

ImpressionEvent::Token ImpressionEvent::Subscribe(Handler handler) {
    CheckNotInHandler();
    const std::lock_guard lock(_mutex);
    const Token token = _nextToken++;
    _handlers.emplace_back(token, std::move(handler));
    return token;
}

bool ImpressionEvent::Unsubscribe(Token token) {
    CheckNotInHandler();
    const std::lock_guard lock(_mutex);
    const auto it =
        std::find_if(_handlers.begin(), _handlers.end(), [token](const auto& h) { return h.first == token; });
    if (it == _handlers.end()) return false;
    _handlers.erase(it);
    return true;
}

void ImpressionEvent::Fire(const ImpressionData& impression) {
    const std::lock_guard lock(_mutex);
    _firingThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
    // Declared after the lock, so it is destroyed before the mutex is released, also when a
    // handler throws.
    struct Reset {
        std::atomic<std::thread::id>& thread;
        ~Reset() { thread.store(std::thread::id{}, std::memory_order_relaxed); }
    } reset{_firingThread};
    for (const auto& [token, handler] : _handlers) handler(impression);
}

bool ImpressionEvent::Empty() const {
    const std::lock_guard lock(_mutex);
    return _handlers.empty();
}

} // namespace Platform::Ads
