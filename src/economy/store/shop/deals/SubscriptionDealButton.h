/*
 * Couples the subscription button with the factory and pool that supply it. The button fills its
 * view from the icon and subscription databases it is given. The pool passes its factory and the
 * canvas provider on to the shared DealButtonPool.
 */
#pragma once

// A subscription's deal: its header and one row per benefit it lists.

#include "economy/store/shop/deals/ADealButton.h"
#include "economy/store/shop/deals/DealButtonPool.h"
#include "economy/store/shop/deals/DealButtonViews.h"
#include "platform/di/Injection.h"

#include <string>

namespace Ecs::Analytics {
class ISubscriptionAnalytics;
}
namespace Ecs::Subscriptions {
class SubscriptionDatabase;
}
namespace Ui {
class IIconDatabase;
}

namespace Ui::Store {

// References only: the services must outlive every button that keeps them.
struct SubscriptionDealButtonNeeds {
    const Ui::IIconDatabase& _icons;
    const Ecs::Subscriptions::SubscriptionDatabase& _subscriptions;
    Ecs::Analytics::ISubscriptionAnalytics& _analytics;
};

class SubscriptionDealButton : public ADealButton, private Platform::Di::Keeps<SubscriptionDealButtonNeeds> {
public:
    class SubscriptionButtonFactory;
    class Pool;
    using Injection = Platform::Di::Interfaces<>;

    SubscriptionDealButton(const SubscriptionDealButtonNeeds& needs, SubscriptionDealButtonBehaviour& view,
                           Platform::Engine::SceneObject* parent);
    // Also tells the subscription analytics when the button is pressed.
    void Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) override;

private:
    // The same view the base gets, kept under its own type so that Initialize can reach the
    // benefit rows; Get is checked for null before use.
    Platform::Engine::Ref<SubscriptionDealButtonBehaviour> _subscription;
    // A member rather than a local, so its buffer is reused from row to row.
    std::string _key;
};

class SubscriptionDealButton::SubscriptionButtonFactory final : public DealButtonFactory<SubscriptionDealButton> {
public:
    using DealButtonFactory::DealButtonFactory;
};

class SubscriptionDealButton::Pool final
    : public DealButtonPool<SubscriptionDealButton, SubscriptionDealButton::SubscriptionButtonFactory> {
public:
    Pool(SubscriptionButtonFactory& factory, const Imra::SimpleUi::ICanvasProvider& canvas)
        : DealButtonPool(factory, canvas) {}
};

} // namespace Ui::Store
