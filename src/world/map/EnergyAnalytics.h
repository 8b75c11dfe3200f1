#pragma once

// The analytics of buying energy and of shortening a location's countdown, and the two reports
// they go through. The cohort report is kept as calls until the store's analytics send it.

#include "economy/store/IStore.h"
#include "economy/store/keys/EPurchaseMethod.h"
#include "economy/store/keys/ProductId.h"
#include "platform/di/Injection.h"
#include "ui/framework/popups/filler/StoreStandIns.h"

#include <string>
#include <vector>

namespace Trade {
class IProduct;
}
namespace TradeImplementation {
class IProductDatabase;
}
namespace Ecs::Analytics {
class IAttribution;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Maps {

// What PurchaseCurrencyAnalytics keeps.
struct PurchaseCurrencyAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
    Ecs::Analytics::IAttribution& _attribution;
};

// The coin-spending reports of a purchase, as far as the map's energy and the location window's
// tools need them; the store's analytics bring the shop's own reports. Only coin-priced products
// are reported.
class PurchaseCurrencyAnalytics : public Ui::Windows::IPurchaseCurrencyAnalytics,
                                  private Platform::Di::Keeps<PurchaseCurrencyAnalyticsNeeds> {
public:
    static constexpr const char* AllCoinsSpentKey = "AllCoinsSpent";
    static constexpr const char* LastAllCoinsSpentKey = "LastAllCoinsSpent";
    // The coins-spent thresholds reported once each, ascending.
    static constexpr double Thresholds[] = {50, 100, 250, 500, 1000, 10000, 50000};

    using Injection = Platform::Di::Interfaces<Ui::Windows::IPurchaseCurrencyAnalytics>;

    using Keeps::Keeps;
    ~PurchaseCurrencyAnalytics() override = default;

    // "CoinsBalance" / "CoinsSpent" with the key's name holding the product's id.
    void SendNoShop(Ui::Windows::ECoinsAnalyticsKeys key, const Trade::IProduct& product) override;
    // "CoinsBalance" / "CoinsSpent" with the key's name holding the value, then the all-coins report.
    virtual void SendNoShop(Ui::Windows::ECoinsAnalyticsKeys key, const Trade::IProduct& product,
                            const std::string& value);
    // The same, the parameter named by the text itself.
    virtual void SendNoShop(const std::string& key, const Trade::IProduct& product, const std::string& value);
    // Adds the price to the key's counter and reports the counter's total.
    void SendPriceTotal(Ui::Windows::ECoinsAnalyticsKeys key, const Trade::IProduct& product) override;
    // The same, the counter named by the text itself.
    virtual void SendPriceTotal(const std::string& key, const Trade::IProduct& product);
    void AllCoinsSpent(const Trade::IProduct& product);

private:
    void SendCoinsSpent(const std::string& parameter, const std::string& value);
};

// The coins and adverts a cohort spends; kept as lines of text.
class CohortAnalytics {
public:
    virtual ~CohortAnalytics() = default;
    virtual void Add(const Trade::ProductId& product, Trade::EPurchaseMethod method, double amount);

    const std::vector<std::string>& Calls() const { return _calls; }

private:
    std::vector<std::string> _calls;
};

// What EnergyAnalytics keeps.
struct EnergyAnalyticsNeeds {
    const TradeImplementation::IProductDatabase& _products;
    PurchaseCurrencyAnalytics& _currency;
    CohortAnalytics& _cohorts;
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
};

class EnergyAnalytics : private Platform::Di::Keeps<EnergyAnalyticsNeeds> {
public:
    static constexpr const char* AdsBuyEnergy = "Ads.Buy.Energy";

    using Keeps::Keeps;

    // Energy bought for coins: reported only when the purchase succeeded.
    void BuyCurrency(const Trade::ProductId& product, Trade::EPurchaseResult result);
    // Energy bought by watching an advert.
    void BuyEnergy(const Trade::ProductId& product);
    // A countdown shortened.
    void ResetLocation(const Trade::ProductId& product);
    void SendAnalytics(const Trade::IProduct& product);
};

} // namespace Ecs::Maps
