#pragma once

// The purchase funnel of a timed offer: each showing counted per offer, and the purchase.

#include "economy/store/keys/TradeImplementation/Assets/OfferId.h"
#include "platform/di/Injection.h"

#include <string>

namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace TradeImplementation {

// What OfferAnalytics keeps.
struct OfferAnalyticsNeeds {
    Zelk::Statistics::IStatistics& _statistics;
    Zelk::Analytics::IAnalytics& _analytics;
};

class OfferAnalytics : private Platform::Di::Keeps<OfferAnalyticsNeeds> {
public:
    static constexpr const char* Event = "PurchaseFunnel";
    static constexpr const char* SubEvent = "OfferArmor";

    using Keeps::Keeps;
    virtual ~OfferAnalytics() = default;

    // "OfferShow.<offer id>" counts one more; the event carries that counter's count.
    virtual void OnShow(const Assets::OfferId& offer);
    virtual void OnBuy(const Assets::OfferId& offer);

    static std::string ShowCounter(const Assets::OfferId& offer) { return "OfferShow." + offer.Value(); }
};

} // namespace TradeImplementation
