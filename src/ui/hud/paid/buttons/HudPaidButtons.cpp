#include "ui/hud/paid/buttons/HudPaidButtons.h"

#include "economy/adverts/RewardedAdvertiseProviders.h"
#include "economy/offers/keys/EBackpackOfferOpenType.h"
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
#include "ui/hud/BackpackOfferOpener.h"
#include "ui/hud/StandInWindows.h"
#include "ui/hud/paid/HudPaidButtonViews.h"
#include "ui/hud/paid/HudPaidPresenters.h"
#include "ui/hud/paid/buttons/PlayTimeRewardAnalytics.h"
#include "ui/icons/IIconDatabase.h"

namespace Ui::Hud {

using Tarvesk::Windows::EOpenWindowType;
using Ui::PlayTimeReward::EPlayTimeRewardsState;

UiButtonElement* AHudPaidButton::UiButton() const {
    HudPaidButtonPanelView* view = View();
    return view != nullptr ? view->Button.Get() : nullptr;
}

void AHudPaidButton::SetView(HudPaidButtonPanelView& view) {
    _view = view.Owner().GetBehaviourRefTo(view);
    OnSetView(view);
}

Zelk::Extensions::ClickSubscription AHudPaidButton::Subscribe() {
    HudPaidButtonPanelView* view = View();
    Platform::Engine::Ref<Platform::Ui::Button> button =
        view != nullptr ? view->ClickButton() : Platform::Engine::Ref<Platform::Ui::Button>();
    // A slot without a clickable button takes no taps.
    if (button.Get() == nullptr) return {};
    return Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*button.Get(), [this] { OnClick(); });
}

bool AHudPaidButton::IsActive() const {
    HudPaidButtonPanelView* view = View();
    return view != nullptr && view->IsActive();
}

// The shop ----------------------------------------------------------------------------------------

void HudShopOpenerButton::OnClick() { _shop.Open(nullptr, Trade::EProductCategory::Hot); }

// The advert crate --------------------------------------------------------------------------------

void HudAdContainerButton::OnSetView(HudPaidButtonPanelView& view) { view.SetPicture(_icons.Find(std::string(Icon))); }

void HudAdContainerButton::Refresh() {
    HudPaidButtonPanelView* view = View();
    if (view == nullptr) return;
    view->SetActiveVisual(_container.GetAvailableAndTimer().Available && _advert.IsReady());
}

void HudAdContainerButton::OnClick() {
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
    if (HudPaidButtonPanelView* view = View()) view->SetText(_localization.Find(Caption).View());
}

void HudChestVipButton::Refresh() {
    if (HudPaidButtonPanelView* view = View()) view->SetActiveVisual(!_shared.Context().isChestVip());
}

void HudChestVipButton::OnClick() {
    _analytics.StoreValue("Offer.Chest.Vip", std::string("HUD"));
    _analytics.StoreValue("Offer.Chest.Vip.Value", std::string("HUD"));
    _opener.OpenWindow<Ui::Store::ChestOfferWindow>(Trade::StationIdKeys::Chest, EOpenWindowType::Default);
}

// The purchase gift ------------------------------------------------------------------------------

namespace {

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

EPlayTimeRewardsState HudPlayTimeRewardButton::SharedState() const { return PlayTimeState(_shared.Context()); }

void HudPlayTimeRewardButton::OnSetView(HudPaidButtonPanelView&) {
    if (!_subscribed) {
        _presenter.CurrentState.Subscribe(
            Dudero::Delegate<void(const EPlayTimeRewardsState&)>::Bind<&HudPlayTimeRewardButton::ApplyState>(*this),
            false);
        _subscribed = true;
    }
    ApplyState(_presenter.CurrentState.Value());
}

void HudPlayTimeRewardButton::ApplyState(const EPlayTimeRewardsState& state) {
    HudPaidButtonPanelView* view = View();
    if (view == nullptr) return;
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

// The backpack offer -----------------------------------------------------------------------------

HudBackpackOfferButton::~HudBackpackOfferButton() {
    if (_subscribed && _presenter.Visible.ListenerCount() > 0)
        _presenter.Visible.Unsubscribe(
            Dudero::Delegate<void(const bool&)>::Bind<&HudBackpackOfferButton::ApplyVisible>(*this));
}

void HudBackpackOfferButton::OnSetView(HudPaidButtonPanelView&) {
    if (!_subscribed) {
        _presenter.Visible.Subscribe(
            Dudero::Delegate<void(const bool&)>::Bind<&HudBackpackOfferButton::ApplyVisible>(*this), false);
        _subscribed = true;
    }
    ApplyVisible(_presenter.Visible.Value());
}

void HudBackpackOfferButton::ApplyVisible(const bool& visible) {
    if (HudPaidButtonPanelView* view = View()) view->SetActiveVisual(visible);
}

void HudBackpackOfferButton::OnShow() { _presenter.Visible.Value(_offers.CanOpen()); }

void HudBackpackOfferButton::OnClick() { _offers.Open(Ui::Offers::EBackpackOfferOpenType::Hud); }

} // namespace Ui::Hud
