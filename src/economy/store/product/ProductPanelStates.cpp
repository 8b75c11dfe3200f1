/*
 * Fills the product window and carries out its purchase, in one state for offers and another for
 * plain products. Opening writes the icon and reward label to the preview presenter, then
 * SetButtonData builds a fresh ProductButtonData and sets it as one value, so no field survives
 * from an earlier product. Buying hands the store a callback that may arrive later, so both states
 * guard it with a weak reference to _alive. Success closes the window through BackWindow; other
 * results leave it open.
 */
#include "economy/store/product/ProductPanelStates.h"

#include "core/time/Clock.h"
#include "economy/offers/keys/EDiscount.h"
#include "economy/store/IShopHelper.h"
#include "economy/store/product/OfferAnalytics.h"
#include "economy/store/product/ProductPresenters.h"
#include "economy/store/products/ProductDatabases.h"
#include "economy/store/purchase/IBuyNotificator.h"
#include "ecs/Offers/OffersEntity.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <limits>

namespace TradeImplementation::Ui {

using Ecs::Offers::EDiscount;

// An end in the past stays negative instead of becoming zero: end 100 at now 160 gives -60. End
// 5000000000 at now 0 is cut to 2147483647.
std::int32_t SaturatedDuration(std::int64_t endTimestamp, std::int64_t now) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    // Both are Unix seconds of the game clock; a difference past the 32-bit range stops at its ends.
    std::int64_t left = 0;
    // After an overflow left holds a wrapped number, so the operands' order picks the limit: an
    // end before now gives the minimum, otherwise the maximum.
    if (__builtin_sub_overflow(endTimestamp, now, &left)) left = endTimestamp < now ? low : high;
    if (left < low) return static_cast<std::int32_t>(low);
    if (left > high) return static_cast<std::int32_t>(high);
    return static_cast<std::int32_t>(left);
}

namespace {

// An offer without the discount component counts as None, so callers need only one comparison.
EDiscount DiscountOf(const OffersEntity& offer) {
    return offer.hasDiscount() ? offer.discount().Value : EDiscount::None;
}

} // namespace

// --- Offer ---

void OfferProductPanelState::OnOpen(const ProductPreviewData& data) {
    OffersEntity* offer = data.Offer();
    if (offer == nullptr) return;
    _preview.Icon.Value(offer->hasIconId() ? offer->iconId().Value : std::string());
    offer->isFirstRun(false);

    // Incremented before it is read, so the reported count includes this showing.
    _statistics.IncrementValue(ShowCounter, 1.0);
    _analytics.Create("Offer").SetParameter("shows", _statistics.GetEntry(ShowCounter).Count).Flush();

    // Only pet offers that opened by themselves are counted here, under
    // Offer.Pet.AutoOpen.WithDiscount or Offer.Pet.AutoOpen.NoDiscount.
    if (offer->hasOfferType() && offer->offerType().Type == Ecs::Offers::EOfferType::Pet && data.IsAutoOpen) {
        const std::string key =
            std::string(PetAutoOpen) + (DiscountOf(*offer) != EDiscount::None ? "WithDiscount" : "NoDiscount");
        _statistics.IncrementValue(key, 1.0);
        _analytics.StoreValue(PetAutoOpenKey, key);
        _analytics.StoreValue(PetOpenType, std::string("AutoOpen"));
    }

    if (offer->hasOfferId()) _offerAnalytics.OnShow(offer->offerId().Value);

    const bool lootbox = offer->hasOfferGroup() && offer->offerGroup().Value == Ecs::Offers::EOfferGroup::Lootbox;
    _preview.RewardLabel.Value(lootbox ? YouCanGet : DefaultProductPanelState::YouWillGet);
    SetButtonData(*offer);
}

// The price to pay comes from the discount SKU and the crossed-out one from the ordinary SKU; a
// missing SKU leaves its text empty.
void OfferProductPanelState::SetButtonData(OffersEntity& offer) {
    ProductButtonData data;
    if (offer.hasDiscountSku()) data.RealPrice = _paidProducts.Get(offer.discountSku().Value)->Price().Text();
    if (offer.hasSku()) data.FakePrice = _paidProducts.Get(offer.sku().Value)->Price().Text();
    const EDiscount discount = DiscountOf(offer);
    data.IsDiscount = discount != EDiscount::None;
    data.IsDiscountIconVisible = data.IsDiscount;
    data.DiscountIconId = "Discount." + Ecs::Offers::ToName(discount);
    data.IsTimerVisible = offer.hasRefuseCondition() && offer.refuseCondition().TimeDependent();
    // One clock reading serves both arguments below, so an offer without an end time gets a
    // duration of exactly 0.
    const std::int64_t now = _clock.Timestamp();
    data.Duration = SaturatedDuration(offer.hasOfferEndTime() ? offer.offerEndTime().Timestamp : now, now);
    // Taken together with Duration, because the countdown subtracts the time passed since this
    // moment.
    data.RealtimeTimestamp = _clock.RealtimeTimestamp();
    _presenter.ButtonData.Value(std::move(data));
}

void OfferProductPanelState::OnBuy(const ProductPreviewData& data) {
    OffersEntity* offer = data.Offer();
    if (offer == nullptr || !offer->hasDiscountProductId()) {
        D::Warning("[OfferProductPanelState] The offer of " + data.ProductId.Value() +
                   " is gone or has no discount product; nothing is bought");
        return;
    }
    // The callback captures a bare this, so it must test the token first. A shared_ptr captured
    // here would keep the token alive and defeat the test.
    std::weak_ptr<int> alive = _alive;
    _store.Buy(offer->discountProductId().Value,
               [this, alive](const Trade::ProductId& product, Trade::EPurchaseResult result) {
                   if (!alive.expired()) OnPurchase(product, result);
               });
}

void OfferProductPanelState::OnPurchase(const Trade::ProductId& product, Trade::EPurchaseResult result) {
    if (result != Trade::EPurchaseResult::Success) return;
    // The offer as the window holds it when the answer comes.
    if (OffersEntity* offer = _presenter.OpenData.Value().Offer()) {
        if (offer->hasOfferId()) _offerAnalytics.OnBuy(offer->offerId().Value);
        offer->ReplaceOfferState(Ecs::Offers::EOfferState::Bought);
    }
    // Runs even when the offer has gone in the meantime: the purchase succeeded, so the notice and
    // the closing still follow.
    _buyNotificator.SetRequest(product);
    _windows.BackWindow();
}

// --- Default ---

void DefaultProductPanelState::OnOpen(const ProductPreviewData& data) {
    // A plain product has no icon component to read; its own id serves as the icon id.
    _preview.Icon.Value(data.ProductId.Value());
    _preview.RewardLabel.Value(YouWillGet);
    SetButtonData(data.ProductId);
}

void DefaultProductPanelState::SetButtonData(const Trade::ProductId& id) {
    // A product the table lacks is logged by the table.
    const ProductPtr product = _products.Get(id);
    if (product == nullptr) return;
    ProductButtonData data;
    data.RealPrice = product->Price().Text();
    // The text "0" means no crossed-out price. Without a helper the price is "0", so IsDiscount
    // below becomes false.
    data.FakePrice = _helper != nullptr ? _helper->GetFakePrice(*product) : std::string("0");
    data.IsDiscount = data.FakePrice != "0";
    _presenter.ButtonData.Value(std::move(data));
}

// Success only closes the window here; there is no offer state to change and no notice is
// requested.
void DefaultProductPanelState::OnBuy(const ProductPreviewData& data) {
    std::weak_ptr<int> alive = _alive;
    _store.Buy(data.ProductId, [this, alive](const Trade::ProductId&, Trade::EPurchaseResult result) {
        if (!alive.expired() && result == Trade::EPurchaseResult::Success) _windows.BackWindow();
    });
}

} // namespace TradeImplementation::Ui
