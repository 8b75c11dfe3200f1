/*
 * Fills and ticks the deals of the two running offers, the set offer and the pet offer. Each
 * Initialize ignores the product it is given and looks up the current offer of its type, then
 * takes the discounted and the full product from the paid products by the offer's two SKUs. Each
 * Update looks the offer up again and compares its end time with the clock to set the timer text
 * and the pulse. No offer is kept between calls, so an offer that has ended or been replaced is
 * noticed at the next one.
 */
#include "economy/store/shop/deals/OfferDealButtons.h"

#include "core/strings/StringExtensions.h"
#include "core/text/TimeFormatExtensions.h"
#include "core/time/Clock.h"
#include "economy/offers/OffersContextExtensions.h"
#include "economy/offers/keys/EDiscount.h"
#include "economy/store/IShopHelper.h"
#include "economy/store/products/ProductDatabases.h"
#include "economy/store/shop/deals/TimedDealCells.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "ui/icons/IIconDatabase.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace Ui::Store {

SpecialDealButton::SpecialDealButton(const SpecialDealButtonNeeds& needs, SpecialDealButtonBehaviour& view,
                                     Platform::Engine::SceneObject* parent)
    : ATimeoutDealButton(view, parent), Keeps(needs), _view(view.Owner().GetBehaviourRefTo(view)) {}

void SpecialDealButton::Initialize(const ShopShelfEntry& entry, const Trade::IProduct& /*product*/) {
    SetEntry(entry);
    SpecialDealButtonBehaviour* view = View();
    if (view == nullptr) return;
    view->Clear();
    // The callback holds a bare pointer to this button, so the button must still exist whenever
    // the view calls it.
    view->Subscribe([this] { Update(); });
    view->SetType(Trade::EShopOfferType::Hot);

    OffersEntity* offer =
        Ecs::Offers::OffersContextExtensions::FindCurrentOffer(_offers.Context(), Ecs::Offers::EOfferType::Set);
    // Without a complete offer the method leaves before SetActive(true), so it does not switch the
    // button on for a deal it cannot describe.
    if (offer == nullptr) return;
    if (!offer->hasProductId() || !offer->hasDiscountSku() || !offer->hasSku()) {
        D::Error("[SpecialDealButton]", "the current set offer lacks its products");
        return;
    }

    const Trade::ProductId& ordinaryId = offer->productId().Value;
    const TradeImplementation::ProductPtr ordinary = _products.Get(ordinaryId);
    // The caption is asked for by id even when the ordinary product is not found; the pack level
    // is then 0.
    view->SetValueName(_helper.GetCaption(ordinaryId.Value(), ordinary ? _helper.GetPackLevel(*ordinary) : 0));

    const TradeImplementation::ProductPtr discounted = _paid.Get(offer->discountSku().Value);
    const TradeImplementation::ProductPtr full = _paid.Get(offer->sku().Value);
    SetActive(true);

    TimedDealCells::FillSpread(view->Items(), *discounted, _icons, "SpecialDealButton");
    if (_icons.Has(ordinaryId.Value())) view->Image(_icons.Find(ordinaryId.Value()));
    // The discounted product gives the price to pay, the full one the price to compare it with.
    view->SetPrices(discounted->Price().Text(), full->Price().Text());
    if (Platform::Ui::Image* badge = view->DiscountImage.Get()) {
        // An offer without a discount counts as None, and the badge still gets a sprite, under
        // None's name; the pet deal hides its badge instead.
        const Ecs::Offers::EDiscount discount =
            offer->hasDiscount() ? offer->discount().Value : Ecs::Offers::EDiscount::None;
        badge->SetSprite(_icons.Find("Discount." + Ecs::Offers::ToName(discount)));
    }
}

void SpecialDealButton::Update() {
    OffersEntity* offer =
        Ecs::Offers::OffersContextExtensions::FindCurrentOffer(_offers.Context(), Ecs::Offers::EOfferType::Set);
    // An offer started without an end time has no time to show.
    if (offer == nullptr || !offer->hasOfferEndTime()) return;
    SpecialDealButtonBehaviour* view = View();
    if (view == nullptr) return;
    const std::int64_t remaining = offer->offerEndTime().Timestamp - _clock.Timestamp();
    // Text and pulse never change together: with 1 left the text is written and the pulse is off,
    // with 0 or less the text is left alone and the pulse is on.
    if (remaining > 0) {
        if (Platform::Ui::Label* timer = view->Timer.Get())
            timer->SetCharArray(Zelk::Extensions::TimeFormatExtensions::AsTime(
                TimedDealCells::Seconds(remaining), Zelk::Extensions::ETimeFormat::FullDigital));
    }
    // Run out: the last text stays and pulses until the shop lists its entries again.
    view->ActivateAnimation(remaining < 1);
}

PetSpecialDealButton::PetSpecialDealButton(const PetSpecialDealButtonNeeds& needs, PetSpecialDealButtonBehaviour& view,
                                           Platform::Engine::SceneObject* parent)
    : ATimeoutDealButton(view, parent), Keeps(needs), _view(view.Owner().GetBehaviourRefTo(view)) {}

void PetSpecialDealButton::Initialize(const ShopShelfEntry& entry, const Trade::IProduct& /*product*/) {
    SetEntry(entry);
    PetSpecialDealButtonBehaviour* view = View();
    if (view == nullptr) return;
    view->Clear();
    view->SetType(Trade::EShopOfferType::Pet);

    OffersEntity* offer =
        Ecs::Offers::OffersContextExtensions::FindCurrentOffer(_offers.Context(), Ecs::Offers::EOfferType::Pet);
    if (offer == nullptr) return;
    // The three components are checked together because reading one the offer does not have is not
    // allowed for below: the id names the deal and the SKUs find its products.
    if (!offer->hasProductId() || !offer->hasDiscountSku() || !offer->hasSku()) {
        D::Error("[PetSpecialDealButton]", "the current pet offer lacks its products");
        return;
    }
    const Trade::ProductId& ordinaryId = offer->productId().Value;
    view->SetOfferNameKey(ordinaryId.Value());

    const TradeImplementation::ProductPtr discounted = _paid.Get(offer->discountSku().Value);
    const TradeImplementation::ProductPtr full = _paid.Get(offer->sku().Value);
    // Coins go to their own label and take no cell.
    TimedDealCells::FillInOrder(
        view->Items(), *discounted, _icons,
        [this, view](const Trade::ItemRecord& record) {
            // Returning true marks the record as handled, so it takes no cell. That holds even
            // when the view has no coins label, which keeps currency out of the item cells;
            // returning false leaves the record to be drawn in the next cell.
            if (!record.IsCurrency()) return false;
            if (Platform::Ui::Label* coins = view->CoinsLabel.Get())
                coins->Text(Zelk::Extensions::StringExtensions::FormatFrom(
                    _localization.Find("Ui.Money.LabelSinglePlus").View(), record.Quantity));
            return true;
        },
        "PetSpecialDealButton");

    if (_icons.Has(ordinaryId.Value())) view->Image(_icons.Find(ordinaryId.Value()));
    const std::string price = discounted->Price().Text();
    const std::string fakePrice = full->Price().Text();
    view->SetPrices(price, fakePrice);
    // The struck price is shown only when the full product has a price text other than "0", so a
    // missing price does not appear as a comparison.
    view->SetFakePrice(!fakePrice.empty() && fakePrice != "0");
    // This label repeats the discounted product's price, not the full one.
    if (Platform::Ui::Label* nonDiscount = view->NonDiscountPrice.Get()) nonDiscount->Text(price);

    const Ecs::Offers::EDiscount discount =
        offer->hasDiscount() ? offer->discount().Value : Ecs::Offers::EDiscount::None;
    if (Platform::Ui::Image* badge = view->DiscountImage.Get()) {
        // The whole object is switched both ways, not just off, because a reused view may have had
        // its badge hidden by an earlier offer without a discount.
        badge->Owner().SetActive(discount != Ecs::Offers::EDiscount::None);
        if (discount != Ecs::Offers::EDiscount::None)
            badge->SetSprite(_icons.Find("Discount." + Ecs::Offers::ToName(discount)));
    }
}

void PetSpecialDealButton::Update() {
    OffersEntity* offer =
        Ecs::Offers::OffersContextExtensions::FindCurrentOffer(_offers.Context(), Ecs::Offers::EOfferType::Pet);
    if (offer == nullptr) return;
    PetSpecialDealButtonBehaviour* view = View();
    if (view == nullptr) return;
    // An offer ended only by its shows has no clock; a timed one without an end time shows no time.
    const bool timed = offer->hasRefuseCondition() && offer->refuseCondition().TimeDependent();
    // Unlike the set offer, the text is written here even when the remaining time is zero or
    // negative. An offer that is not timed leaves both the timer text and the pulse as they were.
    if (timed && offer->hasOfferEndTime()) {
        const std::int64_t remaining = offer->offerEndTime().Timestamp - _clock.Timestamp();
        if (Platform::Ui::Label* timer = view->Timer.Get())
            timer->SetCharArray(Zelk::Extensions::TimeFormatExtensions::AsTime(
                TimedDealCells::Seconds(remaining), Zelk::Extensions::ETimeFormat::FullDigital));
        view->ActivateAnimation(remaining < 1);
    }
    // The two groups are exact opposites, so one is shown and the other hidden on each call. The
    // choice rests on the refuse condition alone: a timed offer without an end time still shows
    // the first group.
    TimedDealCells::ShowAll(view->DiscountElements, timed);
    TimedDealCells::ShowAll(view->NonDiscountElements, !timed);
}

} // namespace Ui::Store
