#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Platform::Ads {

// What the mediation tells of one advert shown: the network that served it and, when that network
// reports one, the revenue in US dollars.
struct ImpressionData {
    std::string AdNetwork;
    std::optional<double> Revenue;
};

// The one event the mediation may raise from a thread of its own. Raising holds a lock while the
// handlers run, so once Unsubscribe returns its handler is neither running nor called again: an
// owner that unsubscribes before it dies can't be called half-destroyed. Handlers must therefore be
// short and must not subscribe or unsubscribe on this event themselves.
class ImpressionEvent {
public:
    using Handler = std::function<void(const ImpressionData&)>;
    using Token = std::uint64_t;

    ImpressionEvent() = default;
    ImpressionEvent(const ImpressionEvent&) = delete;
    ImpressionEvent& operator=(const ImpressionEvent&) = delete;

    Token Subscribe(Handler handler);
    // Returns false when no subscription has that token.
    bool Unsubscribe(Token token);
    // Any thread.
    void Fire(const ImpressionData& impression);
    bool Empty() const;

private:
    void CheckNotInHandler() const;

    mutable std::mutex _mutex;
    std::vector<std::pair<Token, Handler>> _handlers;
    Token _nextToken = 1;
    std::atomic<std::thread::id> _firingThread{};
};

} // namespace Platform::Ads
