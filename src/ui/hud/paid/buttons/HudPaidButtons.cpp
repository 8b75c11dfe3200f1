/*
 * Decides when the HUD store buttons are visible and what a tap on them opens. Refresh works out
 * visibility anew from live sources such as the shared context, the advert or the gift, while
 * OnSetView and OnShow fill in pictures and captions. The purchase gift and the play-time button
 * read the same shared state through one helper, so for a given state at most one of the two asks
 * to be shown. The play-time button also listens to a presenter for its caption and drops that
 * subscription in its destructor.
 */
#include "ui/hud/paid/buttons/HudPaidButtons.h"

#include "economy/adverts/RewardedAdvertiseProviders.h"
#include "economy/store/ChestOfferWindow.h"
#include "economy/store/PlaceKeys.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/keys/ISubscriptionProvider.h"
#include "economy/store/purchase/FreeContainerClaimProcessor.h"
#include "economy/store/subscriptions/PurchaseGift.h"
#include "economy/store/subscriptions/PurchaseGiftWindow.h"
#include "economy/store/subscriptions/SubscriptionAnalytics.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "services/analytics/IAnalytics.h"
#include "services/localization/ILocalization.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/SpinnerRewardWindow.h"
#include "ui/hud/paid/HudPaidButtonViews.h"
#include "ui/hud/paid/HudPaidPresenters.h"
#include "ui/hud/paid/buttons/PlayTimeRewardAnalytics.h"
#include "ui/hud/playtime/PlayTimeRewardWindow.h"
#include "ui/icons/IIconDatabase.h"

namespace Ui::Hud {

using Tarvesk::Windows::EOpenWindowType;
using Ui::PlayTimeReward::EPlayTimeRewardsState;

// The shop ----------------------------------------------------------------------------------------

void HudShopOpenerButton::OnClick() { _shop.Open(nullptr, Trade::EProductCategory::Hot); }

// The advert crate --------------------------------------------------------------------------------

void HudAdContainerButton::OnSetView(HudPaidButtonPanelView& view) { view.SetPicture(_icons.Find(std::string(Icon))); }

void HudAdContainerButton::Refresh() {
    // A refresh can come while no view is attached; there is nothing to draw then.
    HudPaidButtonPanelView* view = View();
    if (view == nullptr) return;
    // Both conditions must hold: with a crate to claim but no advert ready, the button stays
    // hidden. The advert is not even asked while the crate is unavailable.
    view->SetActiveVisual(_container.GetAvailableAndTimer().Available && _advert.IsReady());
}

void HudAdContainerButton::OnClick() {
    // The first Daily row in shelf order wins, and the return keeps later ones from opening more
    // windows. With rows Hot, Daily A, Daily B, only the id of A reaches the spinner.
    for (const TradeImplementation::Assets::ShopShelfEntry& row : _products.ShopShelf) {
        if (row.Category != Trade::EProductCategory::Daily) continue;
        _shop.Open(nullptr, Trade::EProductCategory::Hot);
        _opener.OpenWindow<Ui::SpinnerRewardWindow>(Ui::SpinnerRewardData{row.Id, Ecs::Lootbox::LootBoxId(LootBox)},
                                                    EOpenWindowType::Default);
        return;
    }
}

// The VIP chest ----------------------------------------------------------------------------------

void HudChestVipButton::OnSetView(HudPaidButtonPanelView& view) {
    view.SetPicture(_icons.Find(std::string(Icon)));
    view.SetText(_localization.Find(Caption).View());
}

void HudChestVipButton::OnShow() {
    // The caption is looked up again on each show, so the text follows what the localization
    // returns now and not what it returned when the view was set.
    if (HudPaidButtonPanelView* view = View()) view->SetText(_localization.Find(Caption).View());
}

void HudChestVipButton::Refresh() {
    if (HudPaidButtonPanelView* view = View()) view->SetActiveVisual(!_shared.Context().isChestVip());
}

void HudChestVipButton::OnClick() {
    // Both values are stored before the window opens, so they name the HUD as the source by the
    // time the offer is on screen.
    _analytics.StoreValue("Offer.Chest.Vip", std::string("HUD"));
    _analytics.StoreValue("Offer.Chest.Vip.Value", std::string("HUD"));
    _opener.OpenWindow<Ui::Store::ChestOfferWindow>(Trade::StationIdKeys::Chest, EOpenWindowType::Default);
}

// The purchase gift ------------------------------------------------------------------------------

namespace {

// A missing entity or a missing state reads as NoRewards. Until the state is written, the
// play-time button therefore stays visible and the purchase gift stays hidden.
EPlayTimeRewardsState PlayTimeState(SharedContext& shared) {
    SharedEntity* rewards = shared.playTimeRewardsEntity();
    return rewards != nullptr && rewards->hasPlayTimeRewardState() ? rewards->playTimeRewardState().Value
                                                                   : EPlayTimeRewardsState::NoRewards;
}

} // namespace

void HudPurchaseGiftButton::Refresh() {
    if (HudPaidButtonPanelView* view = View())
        view->SetActiveVisual(_gift.IsAvailable() &&
                              PlayTimeState(_shared.Context()) == EPlayTimeRewardsState::AllRewardsReceived);
}

void HudPurchaseGiftButton::OnClick() {
    _opener.OpenWindow<Ui::PurchaseGift::PurchaseGiftWindow>(std::string(Source), EOpenWindowType::Default);
}

// The play-time reward ---------------------------------------------------------------------------

HudPlayTimeRewardButton::~HudPlayTimeRewardButton() {
    // A presenter disposed first has let every listener go already.
    if (_subscribed && _presenter.CurrentState.ListenerCount() > 0)
        _presenter.CurrentState.Unsubscribe(
            Dudero::Delegate<void(const EPlayTimeRewardsState&)>::Bind<&HudPlayTimeRewardButton::ApplyState>(*this));
}

// Visibility and the opened window go by this shared state, while the caption goes by the
// presenter's value.
EPlayTimeRewardsState HudPlayTimeRewardButton::SharedState() const { return PlayTimeState(_shared.Context()); }

void HudPlayTimeRewardButton::OnSetView(HudPaidButtonPanelView&) {
    // The flag keeps a view set a second time from subscribing twice, and tells the destructor
    // whether there is a listener to remove.
    if (!_subscribed) {
        _presenter.CurrentState.Subscribe(
            Dudero::Delegate<void(const EPlayTimeRewardsState&)>::Bind<&HudPlayTimeRewardButton::ApplyState>(*this),
            false);
        _subscribed = true;
    }
    // Applied by hand so that a new view gets its caption at once, without waiting for the next
    // change of state.
    ApplyState(_presenter.CurrentState.Value());
}

void HudPlayTimeRewardButton::ApplyState(const EPlayTimeRewardsState& state) {
    // A change that arrives without a view is dropped. Nothing is lost, because OnSetView and
    // OnShow apply the current value again.
    HudPaidButtonPanelView* view = View();
    if (view == nullptr) return;
    // Only HasRewards shows the claim text; NoRewards and every other state show the bonus text.
    // Both branches set text and style together, so orange from an earlier claim does not linger.
    if (state == EPlayTimeRewardsState::HasRewards) {
        view->SetText(_localization.Find(Claim).View());
        view->SetTextStyle(Ui::Styles::ETextType::Orange);
    } else {
        view->SetText(_localization.Find(Bonus).View());
        view->SetTextStyle(Ui::Styles::ETextType::White);
    }
}

void HudPlayTimeRewardButton::OnShow() { ApplyState(_presenter.CurrentState.Value()); }

void HudPlayTimeRewardButton::Refresh() {
    if (HudPaidButtonPanelView* view = View())
        view->SetActiveVisual(SharedState() != EPlayTimeRewardsState::AllRewardsReceived);
}

void HudPlayTimeRewardButton::OnClick() {
    _opener.OpenWindow<Ui::PlayTimeRewardWindow>(SharedState(), EOpenWindowType::Default);
    _playTimeAnalytics.OnOpen();
}

// The subscription -------------------------------------------------------------------------------

void HudSubscriptionButton::Refresh() {
    if (HudPaidButtonPanelView* view = View()) view->SetActiveVisual(!_subscriptions.HasAnySubscription());
}

void HudSubscriptionButton::OnClick() {
    _analytics.SubEvent(std::string(SubEvent));
    _subscriptions.ShowLastSheet();
}

} // namespace Ui::Hud
