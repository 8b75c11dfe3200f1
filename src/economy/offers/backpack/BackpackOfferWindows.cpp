/*
 * Builds the one-backpack and the two-backpacks offer windows as thin shells around their
 * presenters. AddControllers puts up the panels and keeps the top label, the Open without
 * arguments sets the title on that label, and the Open forms with arguments pass the offer ids to
 * the presenter, along with the deferred message when there is one. The offer content itself goes
 * through the presenter, not through the window.
 */
#include "economy/offers/backpack/BackpackOfferWindow.h"
#include "economy/offers/backpack/TwoBackpacksOfferWindow.h"

#include "economy/offers/backpack/BackpackOfferPanels.h"
#include "economy/store/OrganizerBackgroundPanel.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/TopLabelPanel.h"

namespace Ui::Offers {

void BackpackOfferWindow::AddControllers() {
    AddController<::Ui::Store::OrganizerBackgroundPanel>();
    AddController<::Ui::Hud::TopBorderPanel>();
    // Kept as a pointer because the title is set later, in Open; it is null until this runs, hence
    // the test there.
    _topLabel = &AddController<::Ui::Hud::TopLabelPanel>();
    AddController<BackpackOfferPanel>();
}

void BackpackOfferWindow::Open() {
    if (_topLabel != nullptr) _topLabel->Set(BackpackOfferTitleIcon, BackpackOfferTitleKey);
}

void BackpackOfferWindow::Open(const OfferId& id) { _presenter.OfferId.Value(id); }

void BackpackOfferWindow::Open(const BackpackOfferMessageArgument& argument) {
    _presenter.OfferId.Value(argument.Id);
    // Only the form with a message argument writes Message; opening by id alone leaves the
    // presenter's value as it is.
    _presenter.Message.Value(argument.Message);
}

void TwoBackpacksOfferWindow::AddControllers() {
    AddController<::Ui::Store::OrganizerBackgroundPanel>();
    AddController<::Ui::Hud::TopBorderPanel>();
    _topLabel = &AddController<::Ui::Hud::TopLabelPanel>();
    AddController<TwoBackpacksOfferPanel>();
}

void TwoBackpacksOfferWindow::Open() {
    if (_topLabel != nullptr) _topLabel->Set(BackpackOfferTitleIcon, BackpackOfferTitleKey);
}

void TwoBackpacksOfferWindow::Open(const TwoBackpacksOfferIds& ids) { _presenter.SetOfferIds(ids.first, ids.second); }

void TwoBackpacksOfferWindow::Open(const TwoBackpacksOfferMessageArgument& argument) {
    _presenter.SetOfferIds(argument.First, argument.Second);
    _presenter.Message.Value(argument.Message);
}

} // namespace Ui::Offers
