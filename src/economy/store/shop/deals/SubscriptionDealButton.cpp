/*
 * Fills a shop button with a subscription product. Initialize takes two ids from the product: its
 * own picks the picture, and that of its first outcome record finds the subscription entry with
 * the header and benefits. The view's fixed rows are then matched by index to those benefits, and
 * spare rows are hidden.
 */
#include "economy/store/shop/deals/SubscriptionDealButton.h"

#include "core/text/TimeFormatExtensions.h"
#include "economy/store/shop/deals/DealCells.h"
#include "economy/store/subscriptions/SubscriptionAnalytics.h"
#include "economy/store/subscriptions/SubscriptionDatabase.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/icons/IIconDatabase.h"

namespace Ui::Store {

SubscriptionDealButton::SubscriptionDealButton(const SubscriptionDealButtonNeeds& needs,
                                               SubscriptionDealButtonBehaviour& view,
                                               Platform::Engine::SceneObject* parent)
    : ADealButton(view, parent), Keeps(needs), _subscription(view.Owner().GetBehaviourRefTo(view)) {}

void SubscriptionDealButton::Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) {
    SubscriptionDealButtonBehaviour* view = _subscription.Get();
    if (view == nullptr) return;
    view->SetType(entry.OfferType);
    if (_icons.Has(product.Id().Value())) view->Image(_icons.Find(product.Id().Value()));
    if (Platform::Ui::Button* button = view->_button.Get())
        button->OnClick().Subscribe([&analytics = _analytics] { analytics.IsButtonClicked(true); });

    const std::vector<Trade::ItemRecord>& records = product.Outcome().List;
    // Without a record there is no subscription id to look up, so this ends before the header and
    // the rows are touched; the steps above have already run.
    if (records.empty()) {
        DealCells::ReportOutgrown("SubscriptionDealButton", product, "records", 1, 0);
        return;
    }
    const std::string& id = records.front().Id.Value();
    const Ecs::Subscriptions::SubscriptionEntry& subscription = _subscriptions.Get(id);
    view->SetOfferNameKey(subscription.DealHeader);
    const std::size_t elements = subscription.DealElements.size();
    // Walks the rows rather than the benefits, so that rows left over are hidden: 4 rows and 2
    // benefits show rows 0 and 1 and hide 2 and 3.
    for (std::size_t i = 0; i < view->BonusElements.size(); ++i) {
        const SubscriptionDescriptionRow& row = view->BonusElements[i];
        const bool shown = i < elements;
        if (Platform::Ui::Image* icon = row.Icon.Get()) {
            icon->Owner().SetActive(shown);
            // shown is tested first because it also keeps i inside DealElements.
            if (shown && _icons.Has(subscription.DealElements[i].Icon))
                icon->SetSprite(_icons.Find(subscription.DealElements[i].Icon));
        }
        Zelk::Localization::LocalizationBehaviour* text = row.Text.Get();
        if (text == nullptr) continue;
        text->Owner().SetActive(shown);
        if (!shown) continue;
        // The key ends in the row's index, counted from 0, so the localised texts must follow the
        // order of the benefits.
        _key.assign("Ui.").append(id).append(".Deal.");
        _key.append(Zelk::Extensions::TimeFormatExtensions::ToCharArray(static_cast<std::int32_t>(i)));
        text->SetKey(_key);
    }
    // Benefits past the last row are not drawn, only reported.
    if (elements > view->BonusElements.size())
        DealCells::ReportOutgrown("SubscriptionDealButton", product, "benefit rows", view->BonusElements.size(),
                                  elements);
}

} // namespace Ui::Store
