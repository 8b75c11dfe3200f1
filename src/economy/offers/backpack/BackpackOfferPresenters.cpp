/*
 * Sets up and tears down the state that the backpack offer panels and their models share. Disposal
 * releases the properties and events one by one, and the two-offer presenter also keeps one id
 * list that is refilled for each opening.
 */
#include "economy/offers/backpack/BackpackOfferPresenters.h"

namespace Ui::Offers {

BackpackOfferPanelPresenter::~BackpackOfferPanelPresenter() { Dispose(); }

void BackpackOfferPanelPresenter::OnDispose() {
    Message.Dispose();
    OnBuy.Dispose();
    OnClose.Dispose();
    OnOpen.Dispose();
    OfferId.Dispose();
    IsDiscount.Dispose();
    Name.Dispose();
    DiscountTimer.Dispose();
    CellsContainer.Dispose();
    Offer.Dispose();
    // Destroys the held references to the bonus cells still in use.
    Cells.clear();
}

// The list has to exist from the start, because SetOfferIds fills the present one and returns
// early when there is none.
TwoBackpacksOfferPanelPresenter::TwoBackpacksOfferPanelPresenter() {
    auto ids = std::make_shared<std::vector<OfferId>>();
    ids->reserve(2);
    OfferIds.Value(std::move(ids));
}

TwoBackpacksOfferPanelPresenter::~TwoBackpacksOfferPanelPresenter() { Dispose(); }

void TwoBackpacksOfferPanelPresenter::SetOfferIds(const OfferId& first, const OfferId& second) {
    // A disposed presenter has no list left; the window may still be opened once more on its way out.
    if (OfferIds.Value() == nullptr) return;
    std::vector<OfferId>& ids = *OfferIds.Value();
    ids.clear();
    ids.push_back(first);
    ids.push_back(second);
}

void TwoBackpacksOfferPanelPresenter::OnDispose() {
    Message.Dispose();
    OnOpen.Dispose();
    OnClose.Dispose();
    OnButton.Dispose();
    OfferIds.Dispose();
    DiscountTimer.Dispose();
    IsDiscount.Dispose();
    Offer0.Dispose();
    Offer1.Dispose();
}

} // namespace Ui::Offers
