/*
 * Turns a state's decisions into presenter values. Captions and the container's visibility are
 * written straight to their properties, while buttons, loss icons and descriptions are changed
 * inside shared containers, which notifies nobody until the property is fired. A state therefore
 * begins a group, adds to it and flushes it; the loss icons do all of this within one call. The
 * punishment collected here is also stored in the presenter, so later readers see the one the
 * panel shows.
 */
#include "ui/events/DeathPanelStateBuilder.h"

#include "core/strings/StringExtensions.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "services/logging/NumberText.h"
#include "ui/revive/IReviveProcessor.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Ui::Death {

// A share of 0.25 gives "25"; no percent sign is added here.
std::string Percentage(float share) { return Logging::Fixed(static_cast<double>(share) * 100.0, 0); }

Dead::GiveUpPunishment DeathPanelStateBuilder::GetPunishment(EPunishmentType type) {
    Dead::GiveUpPunishment punishment;
    // Only the first provider is asked. Without one the error is logged and the default punishment
    // goes on, so the panel can still open.
    if (_punishments.empty())
        D::Error("[DeathPanelStateBuilder]", "No punishment provider: an empty punishment for", static_cast<int>(type));
    else
        punishment = _punishments.front()->Get(type);
    // Replaces the punishment of the state opened before, which is what CurrentPunishment returns
    // from now on.
    _presenter.GiveUpPunishment.Value(punishment);
    return punishment;
}

ERevive DeathPanelStateBuilder::GetRevive() { return _revive.GetAvailable(); }

DeathPanelButton& DeathPanelStateBuilder::Button(EDeathPanelButton kind) {
    DeathPanelButtons* buttons = _presenter.Buttons.Value().get();
    // A null map means the presenter was disposed. Adding a button then fails loudly, while
    // BeginButton, SetLoses and the description methods quietly do nothing.
    if (buttons == nullptr) throw Platform::Exception("[DeathPanelStateBuilder] The panel's presenter is disposed");
    // The lookup inserts a hidden button with no Target if the map has none of this kind yet.
    return (*buttons)[kind];
}

IDeathPanelStateBuilder& DeathPanelStateBuilder::BeginButton() {
    // Callback, key and price survive, but AddButton overwrites all three before a button is shown
    // again.
    if (DeathPanelButtons* buttons = _presenter.Buttons.Value().get())
        for (auto& [kind, button] : *buttons) button.IsVisible = false;
    return *this;
}

IDeathPanelStateBuilder& DeathPanelStateBuilder::AddDefaultButton(ButtonCallback onClick) {
    return AddButton(EDeathPanelButton::Default, BackToBaseKey, std::move(onClick), 0);
}

IDeathPanelStateBuilder& DeathPanelStateBuilder::AddSecondButton(ERevive revive, ButtonCallback callback,
                                                                 const Dead::GiveUpPunishment& punishment) {
    // The first three kinds cost nothing here and differ in the button they show and, for the kit,
    // in its text.
    switch (revive) {
    case ERevive::Free:
        return AddButton(EDeathPanelButton::Submit, ReviveOnSpotKey, std::move(callback), 0);
    case ERevive::Ads:
        return AddButton(EDeathPanelButton::Ads, ReviveOnSpotKey, std::move(callback), 0);
    case ERevive::ReviveKit:
        return AddButton(EDeathPanelButton::ReviveKit, UseReviveKitKey, std::move(callback), 0);
    case ERevive::Paid:
        AddButton(EDeathPanelButton::Price, ReviveOnSpotKey, std::move(callback), punishment.RevivePrice);
        // Kept beside the button's own price because the analytics call reads it from the
        // presenter. With a RevivePrice of 50, both the Price button and this property hold 50.
        _presenter.RevivePrice.Value(punishment.RevivePrice);
        return *this;
    }
    // No default case above, so a value outside the enumerators ends up here.
    throw Platform::ArgumentOutOfRangeException(
        "revive", "ERevive " + std::to_string(static_cast<std::int32_t>(revive)) + " is no revive");
}

IDeathPanelStateBuilder& DeathPanelStateBuilder::AddButton(EDeathPanelButton kind, std::string localizationKey,
                                                           ButtonCallback onClick, std::int32_t price) {
    // Target is the one field left alone: it belongs to the panel that made the button.
    DeathPanelButton& button = Button(kind);
    button.IsVisible = true;
    button.LocalizationKey = std::move(localizationKey);
    button.OnClick = std::move(onClick);
    button.Price = price;
    return *this;
}

void DeathPanelStateBuilder::FlushButtons() { _presenter.Buttons.Fire(); }

void DeathPanelStateBuilder::SetCaption(std::string key) { _presenter.CaptionLocalizationKey.Value(std::move(key)); }

void DeathPanelStateBuilder::SetSubCaption(std::string key) {
    _presenter.PunishmentCaptionLocalizationKey.Value(std::move(key));
}

void DeathPanelStateBuilder::GenerateResourceLoses(const Dead::GiveUpPunishment& punishment,
                                                   std::vector<DeathPanelPresenter::Punishment>& icons) {
    // The list is reused between openings, so the icons of the previous punishment have to go
    // first.
    icons.clear();
    if (punishment.BackpackCells.has_value()) {
        DeathPanelPresenter::Punishment& cell = icons.emplace_back();
        cell.Icon = punishment.BackpackCells->Item.Value();
        // Negated: two broken cells are shown as -2, while the losses below keep their quantity as
        // given.
        cell.Quantity = -punishment.BackpackCells->Quantity;
        cell.BackpackCell = true;
    }
    // Six places without broken cells, five with them, since their icon has already taken one.
    const std::size_t room = static_cast<std::size_t>(AvailableCells) - icons.size();
    const std::size_t shown = std::min(punishment.Loses.size(), room);
    for (std::size_t i = 0; i < shown; ++i) {
        DeathPanelPresenter::Punishment& icon = icons.emplace_back();
        icon.Icon = punishment.Loses[i].Item.Value();
        icon.Quantity = punishment.Loses[i].Quantity;
    }
    if (punishment.Loses.size() >= static_cast<std::size_t>(AvailableCells) + 1 && !icons.empty()) {
        DeathPanelPresenter::Punishment& last = icons.back();
        last.LargeCounter = true;
        // Replaces the last icon's own quantity. With nine losses and no broken cells, six icons
        // are made and the sixth shows 3, the number of losses left out.
        last.Quantity = static_cast<std::int32_t>(punishment.Loses.size() - shown);
    }
}

void DeathPanelStateBuilder::SetLoses(const Dead::GiveUpPunishment& punishment) {
    // Broken cells alone are enough to show the container, even when no item is lost.
    _presenter.PunishmentContainerVisible.Value(punishment.BackpackCells.has_value() || !punishment.Loses.empty());
    std::vector<DeathPanelPresenter::Punishment>* icons = _presenter.Punishments.Value().get();
    if (icons == nullptr) return;
    GenerateResourceLoses(punishment, *icons);
    _presenter.Punishments.Fire();
}

IDeathPanelStateBuilder& DeathPanelStateBuilder::BeginDescriptions() {
    if (auto* lines = _presenter.Descriptions.Value().get()) lines->clear();
    return *this;
}

IDeathPanelStateBuilder& DeathPanelStateBuilder::AddDescriptionKeyFormated(const std::string& key,
                                                                           const std::string& value) {
    if (auto* lines = _presenter.Descriptions.Value().get())
        lines->push_back(Zelk::Extensions::StringExtensions::FormatFrom(_localization.Find(key).Str(), value));
    return *this;
}

IDeathPanelStateBuilder& DeathPanelStateBuilder::AddDescriptionKey(const std::string& key) {
    if (auto* lines = _presenter.Descriptions.Value().get()) lines->push_back(_localization.Find(key).Str());
    return *this;
}

void DeathPanelStateBuilder::FlushDescriptions() { _presenter.Descriptions.Fire(); }

// The model shows the skulls before a state opens, so a state needs this just to hide them.
void DeathPanelStateBuilder::SetSkullsVisible(bool visible) { _presenter.SkullsVisible.Value(visible); }

} // namespace Ui::Death
