#pragma once

// The analytics of buying energy and of shortening a location's countdown, over the store's coin
// and cohort reports.

#include "economy/store/IStore.h"
#include "economy/store/keys/EPurchaseMethod.h"
#include "economy/store/keys/ProductId.h"
#include "platform/di/Injection.h"

#include <string>

namespace Trade {
class IProduct;
}
namespace TradeImplementation {
class IProductDatabase;
}
namespace Ecs::Analytics {
class ICohortAnalytics;
class IPurchaseCurrencyAnalytics;
} // namespace Ecs::Analytics
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Maps {

// What EnergyAnalytics keeps.
struct EnergyAnalyticsNeeds {
    const TradeImplementation::IProductDatabase& _products;
    Ecs::Analytics::IPurchaseCurrencyAnalytics& _currency;
    Ecs::Analytics::ICohortAnalytics& _cohorts;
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
