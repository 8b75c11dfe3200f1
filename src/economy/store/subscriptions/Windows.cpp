/*
 * Passes what each window is opened with straight on, the product to the gift's presenter and the
 * subscription to its panel, and names the controllers each window is made of.
 */
#include "economy/store/subscriptions/PurchaseGift.h"
#include "economy/store/subscriptions/PurchaseGiftPanel.h"
#include "economy/store/subscriptions/PurchaseGiftWindow.h"
#include "economy/store/subscriptions/SubscriptionPanel.h"
#include "economy/store/subscriptions/SubscriptionWindow.h"
#include "ui/framework/windows/common/BackgroundPanels.h"

namespace Ui::PurchaseGift {

void PurchaseGiftWindow::Open(const Trade::ProductId& product) { _presenter.Purchase(product); }

void PurchaseGiftWindow::AddControllers() {
    AddController<Ui::Hud::BackgroundPanel>();
    AddController<PurchaseGiftPanel>();
}

} // namespace Ui::PurchaseGift

namespace Ui::Subscriptions {

void SubscriptionWindow::Open(const SubscriptionWindowArgument& argument) {
    // The callback goes along unchecked and may be empty, so the panel has to allow for none.
    _panel.Open(argument.SubscriptionId, argument.Sheet, argument.Callback);
}

void SubscriptionWindow::AddControllers() { AddController<SubscriptionPanel>(); }

} // namespace Ui::Subscriptions
