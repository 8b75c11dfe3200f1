/*
 * Finds offers by type, product or offer id and hands back the context's own entity, or null when
 * nothing matches, so callers test the result before using it. The product searches walk the whole
 * context and stop at the first match.
 */
#include "economy/offers/OffersContextExtensions.h"

#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "platform/ecs/EntityIndex.h"

namespace Ecs::Offers::OffersContextExtensions {

OffersEntity* FindCurrentOffer(OffersContext& context, EOfferType type) {
    for (OffersEntity* offer : GetEntitiesWithOfferType(context, type)) {
        if (offer->isCurrentOffer()) return offer;
    }
    return nullptr;
}

OffersEntity* FindOfferByProduct(OffersContext& context, const Trade::ProductId& id) {
    for (OffersEntity* offer : context) {
        // The presence check comes first, so the id is read only from an offer that has one.
        if (offer->hasProductId() && offer->productId().Value == id) return offer;
    }
    return nullptr;
}

OffersEntity* FindOfferByDiscountProduct(OffersContext& context, const Trade::ProductId& id) {
    for (OffersEntity* offer : context) {
        if (offer->hasDiscountProductId() && offer->discountProductId().Value == id) return offer;
    }
    return nullptr;
}

OffersEntity* SelectBackpackOffer(OffersContext& context,
                                  const Ui::Offers::Database::BackpackOfferTypeElement& element) {
    if (element.Regular.IsEmpty()) return GetEntityWithOfferId(context, element.Discount.Offer);
    if (element.Discount.IsEmpty()) return GetEntityWithOfferId(context, element.Regular.Offer);
    OffersEntity* discount = GetEntityWithOfferId(context, element.Discount.Offer);
    // A discount that has no entity, no state or any state but Available falls through to the
    // regular offer.
    if (discount != nullptr && discount->hasOfferState() && discount->offerState().State == EOfferState::Available)
        return discount;
    return GetEntityWithOfferId(context, element.Regular.Offer);
}

} // namespace Ecs::Offers::OffersContextExtensions
