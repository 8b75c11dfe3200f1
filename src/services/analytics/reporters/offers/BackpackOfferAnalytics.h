#pragma once

// The backpack offer funnel: the window's open, buy and close of each kind, and where a bought
// offer was opened from.

#include "economy/offers/analytics/IBackpackOfferAnalytics.h"
#include "platform/di/Injection.h"

#include <string>

namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Analytics {

// What BackpackOfferAnalytics keeps.
struct BackpackOfferAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
};

class BackpackOfferAnalytics final : public IBackpackOfferAnalytics,
                                     private Platform::Di::Keeps<BackpackOfferAnalyticsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBackpackOfferAnalytics>;

    using Keeps::Keeps;

    void OnOpen(Ui::Offers::Database::EBackpackOfferType type) override;
    void OnBuy(const OffersEntity& offer, Ui::Offers::Database::EBackpackOfferType type) override;
    void OnClose(Ui::Offers::Database::EBackpackOfferType type) override;

    // One funnel step of a kind, unless a buy or a close of that kind was counted already.
    void Send(const std::string& offerName, const std::string& parameter, const std::string& value);
    // What a buy reports: "Buy" for the VIP backpack, the offer's discount SKU for the multi-backpack
    // (empty when the offer has none), the empty text otherwise.
    static std::string GetBuyValueName(const OffersEntity& offer, Ui::Offers::Database::EBackpackOfferType type);

    // "Offer.Backpack.OpenFrom" followed by the kind's name: the buys and closes of the kind.
    static std::string ClosedKey(const std::string& offerName) { return std::string(OpenFromKey) + offerName; }
};

} // namespace Ecs::Analytics
