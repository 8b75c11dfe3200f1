#pragma once

// The shop's open providers of the deals that open a window or a queued screen, or buy straight
// through the store: the free advert crate, the daily drop, the VIP chest, the motorcycle, the
// subscription, the purchase gift, the drop boxes and the empty cell.

#include "economy/store/IStore.h"
#include "economy/store/shop/IShopDealButton.h"
#include "platform/di/Injection.h"

class DeferredMessageContext;

namespace Ecs::Analytics {
class ISubscriptionAnalytics;
}
namespace Shared {
class SharedContextProvider;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::Hud::Startup {
class DailyRewardHelper;
}
namespace Ui::PurchaseGift {
class IPurchaseGift;
}
namespace Ui::Subscriptions {
class ISubscriptionProvider;
}
namespace Zelk::Analytics {
class IAnalytics;
}

namespace Ui::Store {

class DropboxAnalytics;

// What DailyOpenProvider keeps.
struct DailyOpenProviderNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

// The free advert crate (category Daily): always listed; a press opens the spinner on its loot box.
class DailyOpenProvider final : public IOfferOpenProvider, private Platform::Di::Keeps<DailyOpenProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOfferOpenProvider>;
    static constexpr const char* LootBoxId = "Advertise.LootBox.1";

    using Keeps::Keeps;

    Trade::EProductCategory Category() const override { return Trade::EProductCategory::Daily; }
    bool IsAvailable(const ShopShelfEntry&, const Trade::IProduct&) const override { return true; }
    void OnClick(const ShopShelfEntry& entry, const Trade::IProduct& product) override;
};

// What DailyDropOpenProvider keeps.
struct DailyDropOpenProviderNeeds {
    const Ui::Hud::Startup::DailyRewardHelper& _helper;
    DeferredMessageContext& _deferred;
};

// The daily drop calendar (category DailyDrop): listed once the daily reward is unlocked; a press
// queues the calendar's window, once while its message waits.
class DailyDropOpenProvider final : public IOfferOpenProvider, private Platform::Di::Keeps<DailyDropOpenProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOfferOpenProvider>;
    using Keeps::Keeps;

    Trade::EProductCategory Category() const override { return Trade::EProductCategory::DailyDrop; }
    bool IsAvailable(const ShopShelfEntry& entry, const Trade::IProduct& product) const override;
    void OnClick(const ShopShelfEntry& entry, const Trade::IProduct& product) override;
};

// What ChestVipOpenProvider keeps.
struct ChestVipOpenProviderNeeds {
    ::Shared::SharedContextProvider& _shared;
    Zelk::Analytics::IAnalytics& _analytics;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

// The VIP chest upgrade (category ChestVip): listed until it is owned; a press opens its offer.
class ChestVipOpenProvider final : public IOfferOpenProvider, private Platform::Di::Keeps<ChestVipOpenProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOfferOpenProvider>;
    static constexpr const char* AnalyticsKey = "Offer.Chest.Vip";
    static constexpr const char* AnalyticsValueKey = "Offer.Chest.Vip.Value";
    static constexpr const char* StationId = "Station.Chest";

    using Keeps::Keeps;

    Trade::EProductCategory Category() const override { return Trade::EProductCategory::ChestVip; }
    bool IsAvailable(const ShopShelfEntry& entry, const Trade::IProduct& product) const override;
    void OnClick(const ShopShelfEntry& entry, const Trade::IProduct& product) override;
};

// What MotorcycleOpenProvider keeps.
struct MotorcycleOpenProviderNeeds {
    ::Shared::SharedContextProvider& _shared;
    Zelk::Analytics::IAnalytics& _analytics;
    Trade::IStore& _store;
};

// The motorcycle (category Motorcycle): listed until it is owned; a press buys it straight through
// the store, whose answer changes nothing here.
class MotorcycleOpenProvider final : public IOfferOpenProvider,
                                     private Platform::Di::Keeps<MotorcycleOpenProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOfferOpenProvider>;
    static constexpr const char* AnalyticsKey = "Offer.Moto";
    static constexpr const char* AnalyticsValueKey = "Offer.Moto.Value";

    using Keeps::Keeps;

    Trade::EProductCategory Category() const override { return Trade::EProductCategory::Motorcycle; }
    bool IsAvailable(const ShopShelfEntry& entry, const Trade::IProduct& product) const override;
    void OnClick(const ShopShelfEntry& entry, const Trade::IProduct& product) override;
    // The store's answer: the motorcycle's own listener handles a purchase.
    static void OnPurchased(const Trade::ProductId&, Trade::EPurchaseResult) {}
};

// What SubscriptionOfferOpenProvider keeps.
struct SubscriptionOfferOpenProviderNeeds {
    Ui::Subscriptions::ISubscriptionProvider& _subscriptions;
    Ecs::Analytics::ISubscriptionAnalytics& _analytics;
};

// The subscription (category Subscription): listed while the player lacks the subscription its
// product's first record names; a press shows the subscription's last sheet.
class SubscriptionOfferOpenProvider final : public IOfferOpenProvider,
                                            private Platform::Di::Keeps<SubscriptionOfferOpenProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOfferOpenProvider>;
    using Keeps::Keeps;

    Trade::EProductCategory Category() const override { return Trade::EProductCategory::Subscription; }
    // False, logged, for a product without a record: it names no subscription.
    bool IsAvailable(const ShopShelfEntry& entry, const Trade::IProduct& product) const override;
    void OnClick(const ShopShelfEntry& entry, const Trade::IProduct& product) override;
};

// What PurchaseGiftOpenProvider keeps.
struct PurchaseGiftOpenProviderNeeds {
    const Ui::PurchaseGift::IPurchaseGift& _gift;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

// The purchase gift (category PurchaseGift): listed while the gift is available; a press opens it.
class PurchaseGiftOpenProvider final : public IOfferOpenProvider,
                                       private Platform::Di::Keeps<PurchaseGiftOpenProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOfferOpenProvider>;
    static constexpr const char* OpenedFrom = "Shop";

    using Keeps::Keeps;

    Trade::EProductCategory Category() const override { return Trade::EProductCategory::PurchaseGift; }
    bool IsAvailable(const ShopShelfEntry& entry, const Trade::IProduct& product) const override;
    void OnClick(const ShopShelfEntry& entry, const Trade::IProduct& product) override;
};

// What DropboxOpenGameplayProvider keeps.
struct DropboxOpenGameplayProviderNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

// A drop box (category Dropbox) in a gameplay scene: always listed; a press opens the drop box its
// product's first record names. A product without a record opens nothing (logged).
class DropboxOpenGameplayProvider final : public IOfferOpenProvider,
                                          private Platform::Di::Keeps<DropboxOpenGameplayProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOfferOpenProvider>;
    static constexpr const char* AnalyticsKey = "LootBoxFunnel.Show";

    using Keeps::Keeps;

    Trade::EProductCategory Category() const override { return Trade::EProductCategory::Dropbox; }
    bool IsAvailable(const ShopShelfEntry&, const Trade::IProduct&) const override { return true; }
    void OnClick(const ShopShelfEntry& entry, const Trade::IProduct& product) override;
};

// What DropboxOpenMapProvider keeps.
struct DropboxOpenMapProviderNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    DropboxAnalytics& _dropboxAnalytics;
};

// A drop box on the world map: a press asks how many to buy, then reports the choice.
class DropboxOpenMapProvider final : public IOfferOpenProvider,
                                     private Platform::Di::Keeps<DropboxOpenMapProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOfferOpenProvider>;
    using Keeps::Keeps;

    Trade::EProductCategory Category() const override { return Trade::EProductCategory::Dropbox; }
    bool IsAvailable(const ShopShelfEntry&, const Trade::IProduct&) const override { return true; }
    void OnClick(const ShopShelfEntry& entry, const Trade::IProduct& product) override;
};

// The empty cell that fills a row (category Empty): listed, and a press does nothing.
class EmptyButtonOpenProvider final : public IOfferOpenProvider {
public:
    using Injection = Platform::Di::Interfaces<IOfferOpenProvider>;

    Trade::EProductCategory Category() const override { return Trade::EProductCategory::Empty; }
    bool IsAvailable(const ShopShelfEntry&, const Trade::IProduct&) const override { return true; }
    void OnClick(const ShopShelfEntry&, const Trade::IProduct&) override {}
    static void OnPurchased(const Trade::ProductId&, Trade::EPurchaseResult) {}
};

} // namespace Ui::Store
