/*
 * Reports the open, buy and close of a backpack offer kind through one shared Send, which goes
 * quiet once the kind's ClosedKey counter is above zero. A buy and a close both raise that
 * counter, so the first of them ends the kind's funnel. The source stored under OpenFromKey is
 * read at opening and again at purchase.
 */
#include "services/analytics/reporters/offers/BackpackOfferAnalytics.h"

#include "ecs/Offers/OffersEntity.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"

namespace Ecs::Analytics {

using Ui::Offers::Database::EBackpackOfferType;

void BackpackOfferAnalytics::OnOpen(EBackpackOfferType type) {
    // Kept: the purchase that may follow reports it too.
    const std::string from = _analytics.HasValue(OpenFromKey) ? _analytics.GetValue(OpenFromKey) : std::string();
    Send(ToString(type), "Open", from);
}

void BackpackOfferAnalytics::OnBuy(const OffersEntity& offer, EBackpackOfferType type) {
    const std::string name = ToString(type);
    Send(name, "Buy", GetBuyValueName(offer, type));
    // Raised after Send: the other way round, Send would find the count above zero and drop the
    // buy itself.
    _statistics.IncrementValue(ClosedKey(name), 1.0);
    // The source event does not pass through Send, so a repeated buy still reports it, provided a
    // source is stored.
    if (!_analytics.HasValue(OpenFromKey)) return;
    std::string from;
    _analytics.RetrieveValue(OpenFromKey, Zelk::Analytics::OutValue{from}, true);
    const std::string product = offer.hasProductId() ? offer.productId().Value.Value() : std::string();
    _analytics.Create("PurchaseSource").SubEvent("Backpack").SubEvent(product).SetParameter(from, from).Flush();
}

void BackpackOfferAnalytics::OnClose(EBackpackOfferType type) {
    const std::string name = ToString(type);
    Send(name, "Close", "Close");
    _statistics.IncrementValue(ClosedKey(name), 1.0);
}

void BackpackOfferAnalytics::Send(const std::string& offerName, const std::string& parameter,
                                  const std::string& value) {
    // A close that follows a buy finds a count of 1 and leaves here, raising no step counter and
    // sending no event.
    if (_statistics.GetEntry(ClosedKey(offerName)).Count > 0) return;
    _statistics.IncrementValue("BackpackOffer.On" + parameter + "." + offerName, 1.0);
    _analytics.Create("PurchaseFunnel").SubEvent("Backpack").SubEvent(offerName).SetParameter(parameter, value).Flush();
}

std::string BackpackOfferAnalytics::GetBuyValueName(const OffersEntity& offer, EBackpackOfferType type) {
    switch (type) {
    case EBackpackOfferType::VipBackpack:
        return "Buy";
    case EBackpackOfferType::MultiBackpack:
        return offer.hasDiscountSku() ? offer.discountSku().Value.Value() : std::string();
    default:
        return {};
    }
}

} // namespace Ecs::Analytics
