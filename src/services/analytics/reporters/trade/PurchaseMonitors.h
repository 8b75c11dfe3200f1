#pragma once

// The purchase monitors: every finished purchase goes, in binding order, to each monitor, which
// reports it when the purchase is its kind.

#include "economy/store/assets/IDropboxDatabase.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Trade {
class IProduct;
} // namespace Trade
namespace TradeImplementation {
class IProductDatabase;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace Ecs::Analytics {

class IAttribution;
class IPurchaseCurrencyAnalytics;

class IPurchaseAnalyticsMonitorListener {
public:
    virtual ~IPurchaseAnalyticsMonitorListener() = default;
    virtual void OnPurchased(const Trade::IProduct& product) = 0;
};

// What PurchaseAnalyticsMonitorProvider keeps.
struct PurchaseAnalyticsMonitorProviderNeeds {
    Platform::Di::SignalBus& _bus;
    std::vector<IPurchaseAnalyticsMonitorListener*> _monitors;
};

// Hands every bought product to the monitors, in their binding order.
class PurchaseAnalyticsMonitorProvider final : public Platform::Di::IInitializable,
                                               public Platform::Di::IDisposable,
                                               private Platform::Di::Keeps<PurchaseAnalyticsMonitorProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;

    using Keeps::Keeps;

    void Initialize() override;
    void Dispose() override;

private:
    Platform::Di::SignalToken _token = 0;
    bool _subscribed = false;
};

// What PurchaseAnalyticsMonitor keeps.
struct PurchaseAnalyticsMonitorNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
};

// Every purchase: "Shop" / "Purchase".
class PurchaseAnalyticsMonitor final : public IPurchaseAnalyticsMonitorListener,
                                       private Platform::Di::Keeps<PurchaseAnalyticsMonitorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPurchaseAnalyticsMonitorListener>;
    using Keeps::Keeps;
    void OnPurchased(const Trade::IProduct& product) override;
};

// What PurchaseCurrencyAnalyticsMonitor keeps.
struct PurchaseCurrencyAnalyticsMonitorNeeds {
    IPurchaseCurrencyAnalytics& _currency;
};

// A shop purchase for coins: the coins spent on shop items.
class PurchaseCurrencyAnalyticsMonitor final : public IPurchaseAnalyticsMonitorListener,
                                               private Platform::Di::Keeps<PurchaseCurrencyAnalyticsMonitorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPurchaseAnalyticsMonitorListener>;
    using Keeps::Keeps;
    void OnPurchased(const Trade::IProduct& product) override;
};

// What PurchaseAdvertiseAnalyticsMonitor keeps.
struct PurchaseAdvertiseAnalyticsMonitorNeeds {
    Zelk::Statistics::IStatistics& _statistics;
    IAttribution& _attribution;
};

// Counts the adverts watched for a product; a few counts are attribution milestones.
class PurchaseAdvertiseAnalyticsMonitor final : public IPurchaseAnalyticsMonitorListener,
                                                private Platform::Di::Keeps<PurchaseAdvertiseAnalyticsMonitorNeeds> {
public:
    static constexpr const char* AdsCountKey = "AdsCount";
    static constexpr std::array<std::int32_t, 7> ReportCounts = {1, 2, 5, 10, 25, 50, 100};

    using Injection = Platform::Di::Interfaces<IPurchaseAnalyticsMonitorListener>;
    using Keeps::Keeps;
    void OnPurchased(const Trade::IProduct& product) override;
};

// What the monitors of coin spending keep.
struct CoinsMonitorNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
};

// The two repair kits bought for coins.
class PurchaseRepairKitAnalyticsMonitor final : public IPurchaseAnalyticsMonitorListener,
                                                private Platform::Di::Keeps<CoinsMonitorNeeds> {
public:
    static constexpr std::array<std::string_view, 2> Kits = {"Product.Repair.BigKit", "Product.Repair.SmallKit"};

    using Injection = Platform::Di::Interfaces<IPurchaseAnalyticsMonitorListener>;
    using Keeps::Keeps;
    void OnPurchased(const Trade::IProduct& product) override;
};

// Resources bought for coins on the resource-purchase screen.
class PurchaseResourcesAnalyticsMonitor final : public IPurchaseAnalyticsMonitorListener,
                                                private Platform::Di::Keeps<CoinsMonitorNeeds> {
public:
    static constexpr std::string_view ResourcesProduct = "Product.ResourcePurchasing";

    using Injection = Platform::Di::Interfaces<IPurchaseAnalyticsMonitorListener>;
    using Keeps::Keeps;
    void OnPurchased(const Trade::IProduct& product) override;
};

// What PurchaseDropboxAnalyticsMonitor keeps.
struct PurchaseDropboxAnalyticsMonitorNeeds {
    Zelk::Statistics::IStatistics& _statistics;
    IAttribution& _attribution;
    const Trade::IDropboxDatabase& _dropboxes;
};

// A drop box bought for real money; the first one makes the player a drop-box buyer.
class PurchaseDropboxAnalyticsMonitor final : public IPurchaseAnalyticsMonitorListener,
                                              private Platform::Di::Keeps<PurchaseDropboxAnalyticsMonitorNeeds> {
public:
    static constexpr const char* BuyerKey = "DropboxBuyer";

    using Injection = Platform::Di::Interfaces<IPurchaseAnalyticsMonitorListener>;
    using Keeps::Keeps;
    void OnPurchased(const Trade::IProduct& product) override;
};

// Drafts bought for coins.
class PurchaseDraftAnalyticsMonitor final : public IPurchaseAnalyticsMonitorListener,
                                            private Platform::Di::Keeps<CoinsMonitorNeeds> {
public:
    static constexpr std::array<std::string_view, 2> Markers = {"Pack.Draft.", "Product.Resource.Draft."};
    static constexpr const char* DraftCoinsSpentKey = "Draft.CoinsSpent";

    using Injection = Platform::Di::Interfaces<IPurchaseAnalyticsMonitorListener>;
    using Keeps::Keeps;
    void OnPurchased(const Trade::IProduct& product) override;
};

// What PurchaseDraftFromResourcesAnalyticsMonitor keeps.
struct PurchaseDraftFromResourcesAnalyticsMonitorNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
    const Zelk::Storekeeper::IItemsDatabase& _items;
    const TradeImplementation::IProductDatabase& _products;
};

// A draft bought among resources: counted at the price of the draft's own product.
class PurchaseDraftFromResourcesAnalyticsMonitor final
    : public IPurchaseAnalyticsMonitorListener,
      private Platform::Di::Keeps<PurchaseDraftFromResourcesAnalyticsMonitorNeeds> {
public:
    static constexpr std::string_view DraftItem = "Resource.Draft.Uncommon";

    using Injection = Platform::Di::Interfaces<IPurchaseAnalyticsMonitorListener>;
    using Keeps::Keeps;
    void OnPurchased(const Trade::IProduct& product) override;
};

} // namespace Ecs::Analytics
