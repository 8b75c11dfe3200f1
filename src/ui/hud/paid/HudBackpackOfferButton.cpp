/*
 * Shows the backpack offer's button while the presenter says it is visible, and opens the offer on
 * a tap. OnShow asks the offers whether one can open and writes the answer to the presenter, whose
 * listener switches the view.
 */
#include "ui/hud/paid/HudBackpackOfferButton.h"

#include "economy/offers/IBackpackOfferOpener.h"
#include "economy/offers/keys/EBackpackOfferOpenType.h"
#include "ui/hud/paid/HudPaidButtonViews.h"
#include "ui/hud/paid/HudPaidPresenters.h"

namespace Ui::Hud {

HudBackpackOfferButton::~HudBackpackOfferButton() {
    // With no listeners left on the property there is nothing to remove.
    if (_subscribed && _presenter.Visible.ListenerCount() > 0)
        _presenter.Visible.Unsubscribe(
            Dudero::Delegate<void(const bool&)>::Bind<&HudBackpackOfferButton::ApplyVisible>(*this));
}

void HudBackpackOfferButton::OnSetView(HudPaidButtonPanelView&) {
    // SetView may come again with another view; the flag keeps it to one subscription, which acts
    // on whichever view is current.
    if (!_subscribed) {
        _presenter.Visible.Subscribe(
            Dudero::Delegate<void(const bool&)>::Bind<&HudBackpackOfferButton::ApplyVisible>(*this), false);
        _subscribed = true;
    }
    // Brings the new view to the present value at once, without waiting for the next change.
    ApplyVisible(_presenter.Visible.Value());
}

void HudBackpackOfferButton::ApplyVisible(const bool& visible) {
    if (HudPaidButtonPanelView* view = View()) view->SetActiveVisual(visible);
}

void HudBackpackOfferButton::OnShow() { _presenter.Visible.Value(_offers.CanOpen()); }

void HudBackpackOfferButton::OnClick() { _offers.Open(Ui::Offers::EBackpackOfferOpenType::Hud); }

} // namespace Ui::Hud
