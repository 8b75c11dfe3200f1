#pragma once

#include <functional>
#include <string>

namespace Ui::Subscriptions {

// Whether the player is subscribed, and the ways to offer the subscription: every one queues the
// subscription window as a deferred message, at most one such message at a time.
class ISubscriptionProvider {
public:
    virtual ~ISubscriptionProvider() = default;

    // The Shared subscription list holds the id.
    virtual bool HasSubscription(const std::string& subscriptionId) const = 0;
    // The list is not empty.
    virtual bool HasAnySubscription() const = 0;

    // The default subscription's first sheet, at the end of the queue.
    virtual void ShowFirstSheet() = 0;
    // Its last sheet, at the end of the queue.
    virtual void ShowLastSheet() = 0;
    // Its last sheet at the front of the queue; the window calls back when it is closed or bought.
    virtual void ShowLastSheetDirectly(std::function<void()> callback) = 0;
};

} // namespace Ui::Subscriptions
