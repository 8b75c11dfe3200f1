/*
 * Passes each paid advert impression straight to the analytics provider, with network, revenue and
 * currency code unchanged.
 */
#include "economy/adverts/AdvertisePaidHandlers.h"

#include "services/analytics/IAnalyticsProvider.h"

namespace Advertising {

void DefaultAdvertisePaidHandler::OnAdvertisePaid(const std::string& adNetwork, double revenue,
                                                  const std::string& currencyCode) {
    _analytics.AdRevenue(adNetwork, revenue, currencyCode);
}

} // namespace Advertising
