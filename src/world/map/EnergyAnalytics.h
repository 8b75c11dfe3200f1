#pragma once

// The analytics of buying energy and of shortening a location's countdown, and the two coin
// reports they go through. The coin and cohort reports are kept as calls until the analytics
// events send them.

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
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Maps {

// The coin-spending reports of a purchase; kept as lines of text.
class PurchaseCurrencyAnalytics {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<>>;

    virtual ~PurchaseCurrencyAnalytics() = default;
    virtual void SendNoShop(Ui::Windows::ECoinsAnalyticsKeys key, const Trade::IProduct& product,
                            const std::string& value);
    virtual void SendPriceTotal(Ui::Windows::ECoinsAnalyticsKeys key, const Trade::IProduct& product);

    const std::vector<std::string>& Calls() const { return _calls; }

private:
    std::vector<std::string> _calls;
};

// The coins and adverts a cohort spends; kept as lines of text.
class CohortAnalytics {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<>>;

    virtual ~CohortAnalytics() = default;
    virtual void Add(const Trade::ProductId& product, Trade::EPurchaseMethod method, double amount);

    const std::vector<std::string>& Calls() const { return _calls; }

private:
    std::vector<std::string> _calls;
};

class EnergyAnalytics {
public:
    static constexpr const char* AdsBuyEnergy = "Ads.Buy.Energy";

    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<>, const TradeImplementation::IProductDatabase&,
                                              PurchaseCurrencyAnalytics&, CohortAnalytics&,
                                              Zelk::Analytics::IAnalytics&, Zelk::Statistics::IStatistics&>;

    EnergyAnalytics(const TradeImplementation::IProductDatabase& products, PurchaseCurrencyAnalytics& currency,
                    CohortAnalytics& cohorts, Zelk::Analytics::IAnalytics& analytics,
                    Zelk::Statistics::IStatistics& statistics)
        : _products(products), _currency(currency), _cohorts(cohorts), _analytics(analytics), _statistics(statistics) {}

    // Energy bought for coins: reported only when the purchase succeeded.
    void BuyCurrency(const Trade::ProductId& product, Trade::EPurchaseResult result);
    // Energy bought by watching an advert.
    void BuyEnergy(const Trade::ProductId& product);
    // A countdown shortened.
    void ResetLocation(const Trade::ProductId& product);
    void SendAnalytics(const Trade::IProduct& product);

private:
    const TradeImplementation::IProductDatabase& _products;
    PurchaseCurrencyAnalytics& _currency;
    CohortAnalytics& _cohorts;
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
};

} // namespace Ecs::Maps
