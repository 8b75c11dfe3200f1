#pragma once

// The coins and adverts each player cohort spends, as statistics counters. Low enough for every
// feature that sells for coins or adverts (the map, the stations, the inventory, sleeping, revive).

#include "economy/store/keys/EPurchaseMethod.h"
#include "economy/store/keys/ProductId.h"
#include "platform/di/Injection.h"

#include <string>

class SharedContext;

namespace TradeImplementation {
class IProductDatabase;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Analytics {

class ICohortAnalytics {
public:
    virtual ~ICohortAnalytics() = default;
    // A purchase of the product by that method at that price amount.
    virtual void Add(const Trade::ProductId& product, Trade::EPurchaseMethod method, double amount) = 0;
};

// What CohortAnalytics keeps.
struct CohortAnalyticsNeeds {
    const TradeImplementation::IProductDatabase& _products;
    SharedContext& _shared;
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
};

class CohortAnalytics final : public ICohortAnalytics, private Platform::Di::Keeps<CohortAnalyticsNeeds> {
public:
    static constexpr const char* PayerCoinsTotal = "PayerCoinsTotal";
    static constexpr const char* DefaultCoinsSpend = "DefaultCoinsSpend";
    static constexpr const char* DefaultAdsViews = "DefaultAdsViews";

    using Injection = Platform::Di::Interfaces<ICohortAnalytics>;

    using Keeps::Keeps;

    void Add(const Trade::ProductId& product, Trade::EPurchaseMethod method, double amount) override;
    // Adds the whole-number price to the key; a price of 0 or less is reported as unreliable.
    void CoinsSend(double amount, const std::string& key);
};

} // namespace Ecs::Analytics
