#pragma once

#include "economy/store/keys/ISubscriptionProvider.h"
#include "platform/di/Injection.h"

class DeferredMessageContext;
namespace Shared {
class SharedContextProvider;
}
namespace Ecs::Subscriptions {
class SubscriptionDatabase;
}

namespace Ui::Subscriptions {

// What SubscriptionProvider keeps.
struct SubscriptionProviderNeeds {
    ::Shared::SharedContextProvider& _shared;
    DeferredMessageContext& _deferred;
    const ::Ecs::Subscriptions::SubscriptionDatabase& _database;
};

// Answers from the Shared subscription list; offers the default subscription through a single
// Subscription message of the deferred queue (a request while one exists is dropped).
class SubscriptionProvider final : public ISubscriptionProvider,
                                   private Platform::Di::Keeps<SubscriptionProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ISubscriptionProvider>;
    using Keeps::Keeps;

    bool HasSubscription(const std::string& subscriptionId) const override;
    bool HasAnySubscription() const override;
    void ShowFirstSheet() override;
    void ShowLastSheet() override;
    void ShowLastSheetDirectly(std::function<void()> callback) override;

private:
    void Show(bool last, bool first, std::function<void()> callback);
};

} // namespace Ui::Subscriptions
