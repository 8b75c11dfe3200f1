/*
 * Shows the player's coins and energy, with the time until the next energy refill, and leads to
 * the shop's coin offers. One element serves the windows that show the panel: the first
 * BuildHierarchy subscribes and fills the view, and later calls rename and move the element.
 * OnShowBegin and OnHideBegin switch the presenter's IsActive, which decides whether Tick does any
 * work. Tick compares the inventory's counts with the last ones shown and rewrites a number only
 * when it has changed.
 */
#include "ui/framework/windows/common/CurrencyPanel.h"

#include "core/strings/Utf8Case.h"
#include "core/text/RichTextExtensions.h"
#include "core/text/TimeFormatExtensions.h"
#include "core/ui/UiReactiveExtension.h"
#include "economy/offers/refilling/RefillingItemDatabase.h"
#include "economy/store/IProduct.h"
#include "economy/store/ShopPanelPresenter.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/Time.h"
#include "services/localization/ILocalization.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/framework/windows/common/PanelParts.h"

namespace Ui::Hud {

using Zelk::Extensions::ETimeFormat;

CurrencyPanel::CurrencyPanel(const CurrencyPanelNeeds& needs)
    : Keeps(needs), _coins(Trade::TradeItemIdKeys::Coins), _energy(Trade::TradeItemIdKeys::Energy),
      _movement(Trade::ProductAliasIdKeys::MapMovement) {}

DuderoEntity* CurrencyPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (DuderoEntity* built = UiElement()) {
        // One element for every window that shows the panel: it stands under the one showing it,
        // so "Root.Station.CurrencyPanel" is the workbench's while the workbench shows.
        if (parent != nullptr && parent->hasName()) {
            std::string name = Ecs::Duderos::DuderoContextExtensions::ChildName(*parent, PanelName());
            // The name tells whether the element already stands under this parent. If it matches,
            // parent and active state are left alone too; if not, all three change together.
            if (!built->hasName() || built->name().Value != name) {
                built->ReplaceName(std::move(name));
                built->ReplaceParent(parent->id().Value);
                built->isActive(parent->isActive());
            }
        }
        return built;
    }
    // Runs only while there is no element yet, so the click and the presenter are not subscribed
    // again when another window shows the panel.
    Initialize();
    // The element carries the view's object, so a finger (or the scripted player) finds where it is.
    return CreateOwnElement(context, parent, &Detail::LoadedView<CurrencyPanelView>(*this).Owner());
}

void CurrencyPanel::Initialize() {
    CurrencyPanelView& view = Detail::LoadedView<CurrencyPanelView>(*this);
    Platform::Ui::Button& button = Detail::Part(view.AddCoinsButton, *this, "AddCoinsButton");
    Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(button, [this] {
        AddCoins();
    }).AddTo(_disposable);
    // A value set before this first build shows only at its next change.
    _presenter.CurrencyButtonBlocked.Subscribe(
        Dudero::Delegate<void(const bool&)>::Of(
            *this,
            [this](const bool& blocked) {
                // The view is fetched again at each change instead of being captured from the
                // first build.
                CurrencyPanelView& current = Detail::LoadedView<CurrencyPanelView>(*this);
                Detail::Part(current.AddCoinsButton, *this, "AddCoinsButton").Interactable(!blocked);
            }),
        false);
    // The counts are written here without asking IsActive, because the Tick at the end returns at
    // once when the panel is not yet shown.
    Zelk::Extensions::RichTextExtensions::SetInt(Detail::Part(view.Coins, *this, "Coins"), _inventory.Count(_coins));
    Zelk::Extensions::RichTextExtensions::SetInt(Detail::Part(view.Energy, *this, "Energy"), _inventory.Count(_energy));
    Tick();
}

void CurrencyPanel::OnShowBegin() { _presenter.IsActive.Value(true); }
void CurrencyPanel::OnHideBegin() { _presenter.IsActive.Value(false); }

void CurrencyPanel::Tick() {
    if (!_presenter.IsActive.Value()) return;
    CurrencyPanelView& view = Detail::LoadedView<CurrencyPanelView>(*this);
    RefreshCoins(view);
    RefreshEnergy(view);
}

void CurrencyPanel::RefreshCoins(CurrencyPanelView& view) {
    const std::int32_t coins = _inventory.Count(_coins);
    if (coins == _lastCoins) return;
    Zelk::Extensions::RichTextExtensions::SetInt(Detail::Part(view.Coins, *this, "Coins"), coins);
    _lastCoins = coins;
}

void CurrencyPanel::RefreshEnergy(CurrencyPanelView& view) {
    const Trade::EPurchaseMethod method = _aliasController.GetProduct(_movement).Price().PurchaseMethod();
    // Both containers are set on each pass, so a change of the price's method switches them over
    // at the next tick. A method that is neither Currency nor Free hides both.
    Detail::Part(view.EnergyContainer, *this, "EnergyContainer").SetActive(method == Trade::EPurchaseMethod::Currency);
    Detail::Part(view.EnergyFreeContainer, *this, "EnergyFreeContainer")
        .SetActive(method == Trade::EPurchaseMethod::Free);

    const std::int32_t energy = _inventory.Count(_energy);
    float remaining = _lastTimeEnergyRemain;
    // The empty optional makes the first pass count as a change, whatever the energy is, so the
    // refill time is set before it is first used.
    if (!_lastEnergy.has_value() || energy != *_lastEnergy) {
        Zelk::Extensions::RichTextExtensions::SetInt(Detail::Part(view.Energy, *this, "Energy"), energy);
        const RefillingItems::RefillingItem& refill = _refillingItems.Get(_energy);
        // With a maximum of 10 and a period of 300, a change to 7 starts the countdown at 300,
        // while a change to 10 gives 0 and so the full text.
        remaining = energy < refill.Maximum ? static_cast<float>(refill.Period) : 0.0f;
        _lastTimeEnergyRemain = remaining;
        _lastEnergy = energy;
    }
    ShowRemaining(view, remaining);
    // Subtracted after the label is set, so the tick that starts a countdown shows the whole
    // period.
    _lastTimeEnergyRemain -= _time.DeltaTime();
}

void CurrencyPanel::ShowRemaining(CurrencyPanelView& view, float remaining) {
    Platform::Ui::Label& label = Detail::Part(view.EnergyRemain, *this, "EnergyRemain");
    // Saturates: a long refill period from the table never wraps into a negative time.
    const std::int32_t seconds = Zelk::Extensions::TimeFormatExtensions::CeilSeconds(remaining);
    if (seconds > 0) {
        Zelk::Extensions::TimeFormatExtensions::SetTime(label, seconds, ETimeFormat::DigitalMinutesRequired);
        return;
    }
    const Zelk::Localization::LocalizedText full = _localization.Find(FullKey);
    // The upper-case copy is made again only when the localized text differs from the one it was
    // made from, for example after a change of language; other ticks reuse it.
    if (full.View() != _fullText) {
        _fullText.assign(full.View());
        Zelk::Extensions::StringExtensions::ToUpperInvariant(_fullText, _fullUpper);
    }
    label.SetCharArray(_fullUpper);
}

void CurrencyPanel::AddCoins() {
    // With the shop panel already active, only its filter moves to the coins; otherwise the shop
    // is opened on that category.
    if (_shopPanelPresenter.IsActive.Value()) {
        _shopPanelPresenter.CurrentFilter.Value(Trade::EProductCategory::Coins);
        return;
    }
    _shop.Open(nullptr, Trade::EProductCategory::Coins);
}

} // namespace Ui::Hud
