/*
 * Draws the current backpack offer and keeps its countdown fresh. Initialize finds the offer, or
 * makes the configured first one current, then divides the discounted product's records between
 * the deal's picture and name and its item cells. The content comes from the offer, not from the
 * product passed in. Update looks the offer up again on each call instead of keeping a pointer, so
 * the timer follows a change of offer, while the picture and cells wait for the next Initialize.
 */
#include "economy/store/shop/deals/BackpackDealButton.h"

#include "core/text/TimeFormatExtensions.h"
#include "core/time/Clock.h"
#include "economy/offers/IBackpackOfferOpener.h"
#include "economy/offers/OffersContextExtensions.h"
#include "economy/offers/backpack/BackpackOfferInfoFiller.h"
#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "economy/offers/keys/EDiscount.h"
#include "economy/store/products/ProductDatabases.h"
#include "economy/store/shop/deals/TimedDealCells.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "services/logging/D.h"
#include "ui/icons/IIconDatabase.h"

#include <cstdint>

namespace Ui::Store {

BackpackDealButton::BackpackDealButton(const BackpackDealButtonNeeds& needs, BackpackDealButtonBehaviour& view,
                                       Platform::Engine::SceneObject* parent)
    : ATimeoutDealButton(view, parent), Keeps(needs), _view(view.Owner().GetBehaviourRefTo(view)) {}

void BackpackDealButton::Initialize(const ShopShelfEntry& entry, const Trade::IProduct& /*product*/) {
    // Stored ahead of the early returns, so Entry answers even when nothing more is drawn.
    SetEntry(entry);
    BackpackDealButtonBehaviour* view = View();
    if (view == nullptr) return;
    view->Clear();
    view->SetType(Trade::EShopOfferType::Hot);
    // This test must stay above the lookup, since the code below can make an offer current.
    if (!_opener.CanOpen()) return;

    OffersContext& offers = _offers.Context();
    OffersEntity* offer =
        Ecs::Offers::OffersContextExtensions::FindCurrentOffer(offers, Ecs::Offers::EOfferType::Backpack);
    if (offer == nullptr) {
        // The first backpack offer starts when the shop first shows one.
        offer = GetEntityWithOfferId(offers, _settings.BackpackOffersSettings.StartOfferId);
        if (offer == nullptr) {
            D::Error("[BackpackDealButton]",
                     "no offer " + _settings.BackpackOffersSettings.StartOfferId.Value() + " to start");
            return;
        }
        // The flag makes this the current offer, which is how Update looks it up later.
        offer->isCurrentOffer(true);
    }
    // Tested before discountSku is read further down. An offer made current just above stays
    // current when this returns.
    if (!offer->hasDiscountSku()) {
        D::Error("[BackpackDealButton]", "the backpack offer lacks its discounted product");
        return;
    }
    SetActive(true);

    const TradeImplementation::ProductPtr discounted = _paid.Get(offer->discountSku().Value);
    // The backpack is the deal's picture and name and takes no cell.
    TimedDealCells::FillInOrder(
        view->Items(), *discounted, _icons,
        [this, view](const Trade::ItemRecord& record) {
            // The record's id is wrapped as an item id for this lookup. A backpack whose type id
            // is "Bag" would get the name key "Bag.Name".
            const auto backpack = _backpacks.IsBackpack(::Zelk::Storekeeper::ItemId(record.Id.Value()));
            if (!backpack.IsBackpack) return false;
            view->Image(_icons.Find(backpack.Item->TypeId));
            view->SetOfferNameKey(backpack.Item->TypeId.Value() + ".Name");
            return true;
        },
        "BackpackDealButton");

    const Ecs::Offers::EDiscount discount =
        offer->hasDiscount() ? offer->discount().Value : Ecs::Offers::EDiscount::None;
    if (discount != Ecs::Offers::EDiscount::None)
        if (Platform::Ui::Image* badge = view->DiscountImage.Get())
            badge->SetSprite(_icons.Find("Discount." + Ecs::Offers::ToName(discount)));
}

void BackpackDealButton::Update() {
    OffersEntity* offer =
        Ecs::Offers::OffersContextExtensions::FindCurrentOffer(_offers.Context(), Ecs::Offers::EOfferType::Backpack);
    if (offer == nullptr) return;
    BackpackDealButtonBehaviour* view = View();
    if (view == nullptr) return;
    // An offer with no refuse condition counts as untimed, and the condition is read only once it
    // is known to exist.
    const bool timed = offer->hasRefuseCondition() && offer->refuseCondition().TimeDependent();
    // With an end at 1000 and the clock at 940, the difference handed on is 60. A timed offer
    // without an end time leaves the label's text alone.
    if (timed && offer->hasOfferEndTime())
        if (Platform::Ui::Label* timer = view->Timer.Get())
            timer->SetCharArray(Zelk::Extensions::TimeFormatExtensions::AsTime(
                TimedDealCells::Seconds(offer->offerEndTime().Timestamp - _clock.Timestamp()),
                Zelk::Extensions::ETimeFormat::FullDigital));
    // The two groups get opposite values, so they swap as soon as the offer's timing changes.
    TimedDealCells::ShowAll(view->DiscountElements, timed);
    TimedDealCells::ShowAll(view->NonDiscountElements, !timed);
}

} // namespace Ui::Store
