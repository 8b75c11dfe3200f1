/*
 * Reports where a bought set, tool or pet offer was opened from. The two listeners start from a
 * purchased product id and look up its offer, while the system reacts to offer state changes and
 * picks out bought pets. All three read a source stored in the analytics service beforehand.
 */
#include "services/analytics/reporters/offers/OfferPurchaseAnalytics.h"

#include "economy/offers/OffersContextExtensions.h"
#include "economy/store/cohorts/PurchaseSource.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersMatcher.h"
#include "ecs/ProjectContextProviders.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/logging/D.h"
#include "services/logging/NumberText.h"

#include <string>

namespace Ecs::Analytics {

using Ecs::Offers::EDiscount;
using Ecs::Offers::EOfferState;
using Ecs::Offers::EOfferType;

namespace {

// False for a null offer, so a lookup that found nothing can be passed straight in.
bool IsOfType(const OffersEntity* offer, EOfferType type) {
    return offer != nullptr && offer->hasOfferType() && offer->offerType().Type == type;
}

} // namespace

void OfferClothPurchaseAnalyticsListener::OnProductPurchased(const Trade::ProductId& productId) {
    // Sets are matched by their discount product, tools below by their plain product.
    const OffersEntity* offer = Offers::OffersContextExtensions::FindOfferByDiscountProduct(_offers, productId);
    if (!IsOfType(offer, EOfferType::Set)) return;
    TradeImplementation::SendPurchaseSource(_analytics, SourceKey, "Clothes");
}

void OfferToolsPurchaseAnalyticsListener::OnProductPurchased(const Trade::ProductId& productId) {
    const OffersEntity* offer = Offers::OffersContextExtensions::FindOfferByProduct(_offers, productId);
    if (!IsOfType(offer, EOfferType::Tools)) return;
    TradeImplementation::SendPurchaseSource(_analytics, SourceKey, "Tools", offer->productId().Value.Value());
}

OfferStateAnalyticsSystem::OfferStateAnalyticsSystem(const OfferStateAnalyticsSystemNeeds& needs,
                                                     ::Shared::OffersContextProvider& offers)
    : AReactiveSystem(offers.Context().CreateCollector(OffersMatcher::OfferState())), Keeps(needs) {}

// Drops offers that are back to Available or have lost their state, which lets React read the
// state unguarded.
bool OfferStateAnalyticsSystem::Filter(OffersEntity* entity) {
    return entity->hasOfferState() && entity->offerState().State != EOfferState::Available;
}

void OfferStateAnalyticsSystem::React(std::vector<OffersEntity*>& entities) {
    for (const OffersEntity* offer : entities) {
        if (offer->offerState().State == EOfferState::Bought && IsOfType(offer, EOfferType::Pet))
            OnBoughtPetOffer(*offer);
    }
}

void OfferStateAnalyticsSystem::OnBoughtPetOffer(const OffersEntity& offer) {
    // Without a stored open type the purchase is passed over silently, not even logged.
    if (!_analytics.HasValue(OpenTypeKey)) return;
    std::string openType;
    _analytics.RetrieveValue(OpenTypeKey, Zelk::Analytics::OutValue{openType}, true);
    // A missing discount and an explicit None both count as "NoDiscount".
    const bool discounted = offer.hasDiscount() && offer.discount().Value != EDiscount::None;
    const std::string discount = discounted ? "WithDiscount" : "NoDiscount";
    if (openType == "AutoOpen") {
        // A missing counter name reads as an empty one, whose total is 0: the purchase is still told.
        std::string counter;
        // The stored value is the name of a statistics counter, not a number; the total is looked
        // up under that name below.
        if (_analytics.HasValue(AutoOpenKey))
            _analytics.RetrieveValue(AutoOpenKey, Zelk::Analytics::OutValue{counter}, true);
        _analytics.Create("PurchaseSource")
            .SubEvent("DogEquip")
            .SubEvent(discount)
            .SetParameter("AutoOpen", Logging::NumberText(_statistics.GetEntry(counter).Total))
            .Flush();
    } else if (openType == "Shop") {
        _analytics.Create("PurchaseSource")
            .SubEvent("DogEquip")
            .SubEvent(discount)
            .SetParameter("Shop", openType)
            .Flush();
    } else {
        // The open type was already retrieved by now; an unknown one is logged and no source event
        // is sent.
        D::Error("[OfferStateAnalyticsSystem]", "Unknown analytics");
    }
}

} // namespace Ecs::Analytics
