/*
 * Finishes a successful purchase in a fixed order: window, handlers, then the offer's own
 * bookkeeping. The bought offer leads through its discount SKU to the choice it belongs to, whose
 * offers all lose their current mark.
 */
#include "economy/offers/backpack/BackpackOfferBuyProcessor.h"

#include "economy/offers/OffersContextExtensions.h"
#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "economy/store/IProduct.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

namespace Ui::Offers {

namespace {

void ClearCurrent(OffersContext& offers, const TradeImplementation::Assets::OfferId& id) {
    // None is skipped before the look-up and an id without an entity is ignored, so one absent
    // side does not stop the other from being cleared.
    if (id == TradeImplementation::Assets::OfferId::None()) return;
    if (OffersEntity* offer = GetEntityWithOfferId(offers, id)) offer->isCurrentOffer(false);
}

} // namespace

void BackpackOfferBuyProcessor::OnPurchase(const Trade::IProduct& product, Trade::EPurchaseResult result) {
    if (result != Trade::EPurchaseResult::Success) return;
    // This and the handlers run ahead of the offer look-up, so they happen even when no offer
    // sells the product.
    _windows.BackWindow();
    for (IBackpackOfferBuyHandler* handler : _handlers) handler->OnBuy(product);

    OffersContext& offers = _offers.Context();
    OffersEntity* offer = Ecs::Offers::OffersContextExtensions::FindOfferByProduct(offers, product.Id());
    if (offer == nullptr) return;

    // A bought offer outside every choice would otherwise stay Available and current although paid
    // and granted; it is still marked bought below.
    const Database::BackpackOfferElement* element =
        offer->hasDiscountSku() ? _settings.FindBackpackBySku(offer->discountSku().Value) : nullptr;
    if (element == nullptr) {
        D::Error("[BackpackOfferBuyProcessor]", "the bought offer \"" +
                                                    (offer->hasOfferId() ? offer->offerId().Value.Value() : "") +
                                                    "\" belongs to no backpack choice");
    } else {
        // Clears both sides of each entry, not just the bought one: two entries can clear up to
        // four offers.
        for (const Database::BackpackOfferTypeElement& entry : element->Elements) {
            ClearCurrent(offers, entry.Discount.Offer);
            ClearCurrent(offers, entry.Regular.Offer);
        }
        _analytics.OnBuy(*offer, element->Type);
    }
    // Once Bought, a discount offer is passed over by SelectBackpackOffer in favour of the regular
    // one.
    offer->ReplaceOfferState(Ecs::Offers::EOfferState::Bought);
    offer->isCurrentOffer(false);
}

} // namespace Ui::Offers
