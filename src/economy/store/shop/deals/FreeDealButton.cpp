/*
 * Shows the free crate's deal and keeps it current. Initialize ties the view to this button and
 * forces a first Refresh; later calls on a shown view rewrite the timer each time, but the claim
 * text and the cells only on a change. The state comes from the free container processor and the
 * advert service, not from the shelf entry or product passed in. The view points back to the
 * button through _panel, which the destructor undoes.
 */
#include "economy/store/shop/deals/FreeDealButton.h"

#include "core/text/TimeFormatExtensions.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "economy/store/keys/TradeImplementation/IRewardedAdvertise.h"
#include "economy/store/purchase/FreeContainerClaimProcessor.h"
#include "economy/store/shop/deals/TimedDealCells.h"
#include "services/localization/LocalizedBehaviours.h"
#include "services/logging/D.h"
#include "ui/hud/shared/SharedWidgets.h"
#include "ui/icons/IIconDatabase.h"

#include <vector>

namespace Ui::Store {

FreeDealButton::FreeDealButton(const FreeDealButtonNeeds& needs, DailyDealButtonBehaviour& view,
                               Platform::Engine::SceneObject* parent)
    : ADealButton(view, parent), Keeps(needs), _view(view.Owner().GetBehaviourRefTo(view)) {}

FreeDealButton::~FreeDealButton() {
    // The view may outlive the button while the scene comes down; it must not refresh a gone one.
    if (DailyDealButtonBehaviour* view = View(); view != nullptr && view->_panel == this) view->_panel = nullptr;
}

void FreeDealButton::Initialize(const ShopShelfEntry& /*entry*/, const Trade::IProduct& /*product*/) {
    DailyDealButtonBehaviour* view = View();
    if (view == nullptr) return;
    view->_panel = this;
    // Forced because the view may still be inactive here: SetActive comes later, and an unforced
    // call would then return before filling anything.
    Refresh(true);
    view->SetType(Trade::EShopOfferType::Free);
    SetActive(true);
    view->Image(_icons.Find(std::string("DailyDrop.Icon")));
}

void FreeDealButton::Refresh(bool force) {
    DailyDealButtonBehaviour* view = View();
    if (view == nullptr || (!force && !view->IsActiveAndEnabled())) return;
    const auto [available, secondsLeft] = _freeContainer.GetAvailableAndTimer();
    view->SetClaimButton(available);
    if (Platform::Ui::Label* timer = view->TimerText.Get())
        timer->SetCharArray(
            Zelk::Extensions::TimeFormatExtensions::AsTime(secondsLeft, Zelk::Extensions::ETimeFormat::FullDigital));

    const bool advertReady = _advertise.IsReady();
    if (Platform::Ui::Button* button = view->_button.Get()) button->Interactable(advertReady && available);
    // _shownAdvertReady starts empty, and an empty optional differs from both true and false, so
    // the first pass writes the text whatever the advert's state.
    if (force || _shownAdvertReady != advertReady) {
        _shownAdvertReady = advertReady;
        if (Zelk::Localization::LocalizationBehaviour* claim = view->ClaimText.Get())
            claim->SetKey(advertReady ? "Ui.Buttons.Free" : "Ui.Share.AdNotReady");
        view->SetClaimAvailable(advertReady);
    }

    // _isAvailable starts false, so a crate that is not yet due would look unchanged on the first
    // pass; force gets its cells filled anyway.
    if (available != _isAvailable || force) {
        _isAvailable = available;
        FillCells(available);
    }
}

// Relies on Refresh, its caller, having found the view, and does not check it again.
void FreeDealButton::FillCells(bool available) {
    DailyDealButtonBehaviour* view = View();
    // A missing loot box is logged by the table; the cells then stay hidden.
    const Trade::LootBoxEntry* lootBox = _lootBoxes.Get(Ecs::Lootbox::LootBoxId(LootBoxId));
    std::vector<::Blueprints::Ingredient> items;
    if (lootBox != nullptr) {
        items.reserve(lootBox->Items.size());
        for (const Trade::LootBoxItem& item : lootBox->Items)
            items.push_back({::Zelk::Storekeeper::ItemId(item.Item.Value()), item.Quantity});
    }
    if (view->Items().empty() && !items.empty())
        D::Error("[FreeDealButton]", std::string(LootBoxId) + ": the view has no cells for its items");
    _filler.Fill(view->Items(), items, available);
}

} // namespace Ui::Store
