/*
 * Releases the presenters' properties, either when Dispose is called or at the latest in the
 * destructor.
 */
#include "economy/store/product/ProductPresenters.h"

namespace TradeImplementation::Ui {

// Must run here: once the base destructor starts, this class's properties and its OnDispose
// override are gone.
ProductPanelPresenter::~ProductPanelPresenter() { Dispose(); }

void ProductPanelPresenter::OnDispose() {
    OnBuyOffer.Dispose();
    OnBuyLootBox.Dispose();
    OpenData.Dispose();
    ButtonData.Dispose();
    Message.Dispose();
}

ProductPreviewPresenter::~ProductPreviewPresenter() { Dispose(); }

void ProductPreviewPresenter::OnDispose() {
    OpenData.Dispose();
    OnClose.Dispose();
    Items.Dispose();
    Character.Dispose();
    Name.Dispose();
    Description.Dispose();
    Icon.Dispose();
    RewardLabel.Dispose();
}

} // namespace TradeImplementation::Ui
