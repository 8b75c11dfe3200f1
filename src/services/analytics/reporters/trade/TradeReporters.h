/*
 * Declares reporters that mostly share one layout: an interface to implement, a Needs struct of
 * references held through Keeps, and an Injection alias naming the interface. The references are
 * not owned, so the services behind them must outlive the reporters. The gift reporter has none of
 * these parts.
 */
#pragma once

// The store's smaller reporters: revives, the resource-purchase screen, the platform store's
// purchase progress and the purchase gift (which reports nothing).

#include "economy/store/analytics/StoreAnalyticsInterfaces.h"
#include "platform/di/Injection.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace Zelk::Analytics {
// A declaration is enough for the references below; the .cpp includes the full headers it needs
// for the calls.
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Analytics {

class IAttribution;
class ICohortAnalytics;

// What ReviveAnalytics keeps.
struct ReviveAnalyticsNeeds {
    ICohortAnalytics& _cohorts;
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
};

class ReviveAnalytics final : public IReviveAnalytics, private Platform::Di::Keeps<ReviveAnalyticsNeeds> {
public:
    // Send only reads this counter, so the text must match the key used where revives are counted;
    // another spelling would read another entry.
    static constexpr const char* RevivedKey = "Player.Dead.Revived";

    using Injection = Platform::Di::Interfaces<IReviveAnalytics>;
    using Keeps::Keeps;

    void Send(const Trade::IProduct& product) override;
};

// What BuyResourcesAnalytics keeps.
struct BuyResourcesAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
};

class BuyResourcesAnalytics final : public IBuyResourcesAnalytics,
                                    private Platform::Di::Keeps<BuyResourcesAnalyticsNeeds> {
public:
    // Counters are found by name, so changing this text starts the count of shop openings afresh.
    static constexpr const char* OpenShopCountKey = "Resources.OpenShopCount";

    using Injection = Platform::Di::Interfaces<IBuyResourcesAnalytics>;
    using Keeps::Keeps;

    void OnOpenScreen(const std::string& target) override;
    void OnOpenShop() override;
};

// What StorePurchaseAnalytics keeps.
struct StorePurchaseAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    // Used for the premium table alone; the other reports go through _analytics.
    IAttribution& _attribution;
};

// Keeps no record of a purchase between calls, so nothing here checks that start, purchase and
// confirmation arrive in order. The size of the premium table is written out: raising it to 6
// without a sixth pair would leave an empty pair that matches an empty product id.
class StorePurchaseAnalytics final : public IStorePurchaseAnalytics,
                                     private Platform::Di::Keeps<StorePurchaseAnalyticsNeeds> {
public:
    // The premium products and their attribution events.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> Premium = {{
        {"Pack.Offer.Tools.PremiumAxe", "buy.tools_axe"},
        {"Pack.Offer.Tools.PremiumPickaxe", "buy.tools_pickaxe"},
        {"Product.Subscription.Default", "buy.premium"},
        {"Product.Vip.Default", "buy.vip"},
        {"Product.Chest.Upgrade.Vip", "buy.vip_chests"},
    }};

    using Injection = Platform::Di::Interfaces<IStorePurchaseAnalytics>;
    using Keeps::Keeps;

    void OnStart(const std::string& sku) override;
    void OnPurchase(const std::string& sku, Trade::EPurchaseResult result, bool mayBeRestored) override;
    void OnConfirm(const std::string& sku) override;
    // The product id alone decides what is sent; storeProduct is not read.
    void OnConfirmPurchaseProduct(const StoreProduct& storeProduct, const Trade::ProductId& productId) override;
    void OnRevenue(const std::string& sku, const StoreProduct& storeProduct) override;
    void OnFirstSubscription() override;
    void OnDeviceId(const std::string& deviceId) override;
};

// The purchase gift's reports: none are sent, and nothing calls them.
class PurchaseGiftAnalytics final {
public:
    void OnTake(const Trade::ProductId& product);
    void OnOpen(const std::string& source);
    void OnShopOpen();
};

} // namespace Ecs::Analytics
