/*
 * Reports the showing and the buying of an offer as funnel events, each with the offer's id as the
 * second sub-event.
 */
#include "economy/store/product/OfferAnalytics.h"

#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"

namespace TradeImplementation {

void OfferAnalytics::OnShow(const Assets::OfferId& offer) {
    const std::string counter = ShowCounter(offer);
    // Raised before the count is read below, so a counter at 0 is sent as 1 on the first showing.
    _statistics.IncrementValue(counter, 1.0);
    _analytics.Create(Event)
        .SubEvent(SubEvent)
        .SubEvent(offer.Value())
        .SetParameter("show", _statistics.GetEntry(counter).Count)
        .Flush();
}

void OfferAnalytics::OnBuy(const Assets::OfferId& offer) {
    _analytics.Create(Event).SubEvent(SubEvent).SubEvent(offer.Value()).SetParameter("buy", std::string("buy")).Flush();
}

} // namespace TradeImplementation
