/*
 * Connects the death panel's named elements to its presenter and model. BindViews records the
 * panel's name, subscribes drawing handlers to the presenter's values and makes the buttons;
 * BindModels routes the presenter's events to the model and the lists to their drawing methods.
 * From then on the model's changes reach the elements through the presenter, and clicks travel
 * back the same way. Elements are looked up by the panel's name plus a suffix each time they are
 * drawn, so the name must be set first, and after Dispose the lookups find nothing.
 */
#include "ui/events/DeathPanel.h"

#include "core/strings/StringExtensions.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/events/DeathPanelModel.h"

#include <utility>

namespace Ui::Death {

using Dudero::Delegate;
using Ecs::Duderos::DuderoContextExtensions;
using Zelk::Extensions::StringExtensions::FormatFrom;

namespace {

// The buttons in the order they are made.
constexpr EDeathPanelButton MadeButtons[] = {EDeathPanelButton::Default, EDeathPanelButton::Price,
                                             EDeathPanelButton::Ads, EDeathPanelButton::Submit,
                                             EDeathPanelButton::ReviveKit};

} // namespace

DeathPanel::~DeathPanel() { Dispose(); }

// Raising the flag turns Child and ButtonElement into null lookups, so handlers still subscribed
// to the presenter draw nothing, and clicks are ignored. Running it again from the destructor only
// repeats these two steps.
void DeathPanel::Dispose() {
    _disposed = true;
    _message.Reset();
}

// Null covers three cases: views not bound yet, panel disposed, or no such element. Drawing code
// skips the element on null; code that can't work without it uses Required.
DuderoEntity* DeathPanel::Child(std::string_view suffix) const {
    if (_name.empty() || _disposed || _dudero == nullptr) return nullptr;
    return DuderoContextExtensions::Find(*_dudero, _name + std::string(suffix));
}

DuderoEntity& DeathPanel::Required(std::string_view suffix) const {
    DuderoEntity* element = Child(suffix);
    if (element == nullptr)
        throw Platform::Exception("[DeathPanel] The panel has no element \"" + _name + std::string(suffix) + "\"");
    return *element;
}

DuderoEntity* DeathPanel::ButtonElement(EDeathPanelButton kind) const {
    if (_name.empty() || _disposed || _dudero == nullptr) return nullptr;
    return DuderoContextExtensions::Find(*_dudero, FormatFrom(ButtonFormat, _name, ToString(kind)));
}

// Storing the message is all that is needed: the subscription made in BindValues passes it on to
// _message.
void DeathPanel::Open(DeferredMessageEntity* message) { _presenter.DeferredMessage.Value(message); }

// Only leaves a mark. The next OnShowBegin reads it and calls the model's OnBack instead of
// OnOpen.
void DeathPanel::Back() {
    D::Log(LogTag, "BACK?!");
    _presenter.IsBack.Value(true);
}

// Clears the actions but keeps the entries and the elements' own click subscriptions. A later
// click finds an empty OnClick and does nothing.
void DeathPanel::UnsubscribeButtons() {
    if (DeathPanelButtons* buttons = _presenter.Buttons.Value().get())
        for (auto& [kind, button] : *buttons) button.OnClick = nullptr;
}

void DeathPanel::BindViews(DuderoContext& context) {
    DuderoEntity* panel = UiElement();
    if (panel == nullptr) throw Platform::Exception("[DeathPanel] Views bound before the panel's element exists");
    // Name and context come before everything below, because Required and Child build each lookup
    // from them and would find nothing otherwise.
    _name = panel->name().Value;
    _dudero = &context;

    DuderoContextExtensions::SubscribeOnClick(Required(".Coins"), [this](DuderoEntity&) {
        if (!_disposed) _presenter.OnCurrency.Fire();
    });
    BindValues();

    // The animation's enum value is written as the director element's index, so renumbering
    // EDeathPanelAnimation changes what the director receives.
    _presenter.PlayAnimation.Subscribe(Delegate<void(const EDeathPanelAnimation&)>::Of(
        _presenter.PlayAnimation, [this](EDeathPanelAnimation animation) {
            if (DuderoEntity* director = Child(".DeathPanelDirector"))
                director->ReplaceIndex(static_cast<std::int32_t>(animation));
        }));
    _presenter.PlayAnimation.Subscribe(
        Delegate<void(const EDeathPanelAnimation&)>::Bind<&DeathPanelModel::OnAnimationStartPlaying>(_model));
    _presenter.BlockInput.Subscribe(Delegate<void(const bool&)>::Of(_presenter.BlockInput, [this](bool blocked) {
        if (DuderoEntity* blocker = Child(".BlockInput")) blocker->isVisible(blocked);
    }));
    // The director reports the end of an animation by raising its changed flag. The test on
    // isChanged keeps the lowering of that flag from counting as a second completion.
    DuderoContextExtensions::SubscribeOnChange(Required(".DeathPanelDirector"), [this](DuderoEntity& director) {
        if (!_disposed && director.isChanged()) _presenter.OnAnimationComplete.Fire();
    });
    // Subscribed ahead of MakeButtons, whose closing Fire is what draws the buttons for the first
    // time.
    _presenter.Buttons.Subscribe(
        Delegate<void(const std::shared_ptr<DeathPanelButtons>&)>::Bind<&DeathPanel::OnButtons>(*this), false);
    MakeButtons();
    _presenter.OnAnimationComplete.Subscribe(Delegate<void()>::Bind<&DeathPanelModel::OnAnimationComplete>(_model));
    // The icons' and the lines' elements are found by name when drawn.
}

void DeathPanel::BindValues() {
    // Builds a handler that finds the element when the value changes and skips it if absent. The
    // suffix is kept as a string_view inside a handler that outlives this call, so pass only
    // string literals, never a temporary string.
    const auto write = [this](std::string_view suffix, auto draw) {
        return [this, suffix, draw](const auto& value) {
            if (DuderoEntity* element = Child(suffix)) draw(*element, value);
        };
    };
    const auto number = [](DuderoEntity& element, std::int32_t value) { element.ReplaceString(std::to_string(value)); };
    // A missing key is written as an empty one, which replaces the key of the previous message
    // instead of leaving it on screen.
    const auto key = [](DuderoEntity& element, const std::optional<std::string>& value) {
        element.ReplaceLocalizationKey(value.value_or(std::string()));
    };
    const auto visible = [](DuderoEntity& element, bool value) { element.isVisible(value); };
    _presenter.CurrencyAmount.Subscribe(
        Delegate<void(const std::int32_t&)>::Of(_presenter.CurrencyAmount, write(".CoinsLabel", number)), false);
    _presenter.RevivePrice.Subscribe(
        Delegate<void(const std::int32_t&)>::Of(_presenter.RevivePrice, write(".PriceLabel", number)), false);
    _presenter.CaptionLocalizationKey.Subscribe(Delegate<void(const std::optional<std::string>&)>::Of(
                                                    _presenter.CaptionLocalizationKey, write(".CaptionLabel", key)),
                                                false);
    _presenter.PunishmentCaptionLocalizationKey.Subscribe(
        Delegate<void(const std::optional<std::string>&)>::Of(_presenter.PunishmentCaptionLocalizationKey,
                                                              write(".PunishmentLabel", key)),
        false);
    _presenter.PunishmentContainerVisible.Subscribe(
        Delegate<void(const bool&)>::Of(_presenter.PunishmentContainerVisible, write(".IconsContainer", visible)),
        false);
    _presenter.SkullsVisible.Subscribe(
        Delegate<void(const bool&)>::Of(_presenter.SkullsVisible,
                                        [this](bool shown) {
                                            for (std::string_view skull : {".SkullLeft", ".SkullRight"})
                                                if (DuderoEntity* element = Child(skull)) element->isVisible(shown);
                                        }),
        false);
    _presenter.IsActive.Subscribe(Delegate<void(const bool&)>::Of(_presenter.IsActive, write(".DeathPanel", visible)),
                                  false);
    _presenter.DeferredMessage.Subscribe(
        Delegate<void(DeferredMessageEntity* const&)>::Of(
            _presenter.DeferredMessage, [this](DeferredMessageEntity* message) { _message.Reset(message); }),
        false);
}

// Needs all five elements to exist: the first one missing throws, so the Fire at the end is not
// reached.
void DeathPanel::MakeButtons() {
    DeathPanelButtons* buttons = _presenter.Buttons.Value().get();
    if (buttons == nullptr) throw Platform::Exception("[DeathPanel] The panel's presenter is disposed");
    for (EDeathPanelButton kind : MadeButtons) {
        DuderoEntity* found = ButtonElement(kind);
        if (found == nullptr)
            throw Platform::Exception("[DeathPanel] The panel has no element \"" +
                                      FormatFrom(ButtonFormat, _name, ToString(kind)) + "\"");
        DuderoEntity& target = *found;
        DeathPanelButton& button = (*buttons)[kind];
        // Resetting the entry drops any action, price and text left from an earlier binding. The
        // new entry has a target but no action until one is assigned to OnClick.
        button = DeathPanelButton{};
        button.Target = &target;
        // The handler captures the kind, not the entry, and looks the entry up at click time. It
        // therefore runs the current action even after the presenter's buttons have been replaced,
        // and does nothing if the kind is gone.
        DuderoContextExtensions::SubscribeOnClick(target, [this, kind](DuderoEntity&) {
            if (_disposed) return;
            DeathPanelButtons* current = _presenter.Buttons.Value().get();
            if (current == nullptr) return;
            const auto entry = current->find(kind);
            // Copied first: the click may replace the buttons it runs from.
            if (entry != current->end() && entry->second.OnClick) {
                const auto onClick = entry->second.OnClick;
                onClick();
            }
        });
    }
    _presenter.Buttons.Fire();
}

void DeathPanel::BindModels() {
    _presenter.Play.Subscribe(Delegate<void(const EDeathPanelAnimation&)>::Bind<&DeathPanelModel::Play>(_model));
    _presenter.OnCurrency.Subscribe(Delegate<void()>::Bind<&DeathPanelModel::OnCurrency>(_model));
    _presenter.CloseWindow.Subscribe(Delegate<void()>::Bind<&DeathPanelModel::OnCloseWindow>(_model));
    _presenter.Punishments.Subscribe(
        Delegate<void(const std::shared_ptr<std::vector<DeathPanelPresenter::Punishment>>&)>::Bind<
            &DeathPanel::OnPunishments>(*this),
        false);
    _presenter.Descriptions.Subscribe(
        Delegate<void(const std::shared_ptr<std::vector<std::string>>&)>::Bind<&DeathPanel::OnDescriptions>(*this),
        false);
    _presenter.GiveUpComplete.Subscribe(Delegate<void()>::Of(_presenter.GiveUpComplete, [] {}));
}

// The panel is made active before the model runs. The back mark is cleared before OnBack, so it
// serves one show only, and a mark set during that call stays for the next one.
void DeathPanel::OnShowBegin() {
    _presenter.IsActive.Value(true);
    if (_presenter.IsBack.Value()) {
        _presenter.IsBack.Value(false);
        _model.OnBack();
    } else {
        _model.OnOpen();
    }
}

void DeathPanel::OnHideBegin() { _presenter.IsActive.Value(false); }

// Redraws every button from the presenter's map, finding each element by its kind and not through
// the stored target. A kind without an element is skipped.
void DeathPanel::OnButtons(const std::shared_ptr<DeathPanelButtons>& buttons) {
    if (buttons == nullptr || _disposed) return;
    for (const auto& [kind, button] : *buttons) {
        DuderoEntity* target = ButtonElement(kind);
        if (target == nullptr) continue;
        target->isVisible(button.IsVisible);
        // A hidden button keeps its old text and price, since they are rewritten when it is next
        // drawn visible.
        if (!button.IsVisible) continue;
        // The ads button takes its text as it stands, through ReplaceString, so its
        // LocalizationKey must already hold the words to show. The others are given a key.
        if (kind == EDeathPanelButton::Ads)
            target->ReplaceString(button.LocalizationKey);
        else
            target->ReplaceLocalizationKey(button.LocalizationKey);
        // A price of 30 is written as level 30; a price of 0 or below leaves the element's
        // previous level in place.
        if (button.Price >= 1) target->ReplaceLevel(button.Price);
    }
}

// Fills a fixed row of cells whose names count from 1, so icon 0 goes to cell 1. With two icons,
// cells 1 and 2 are filled and the rest are hidden; icons beyond CellCount are not shown. A null
// list leaves the row unchanged, while an empty one hides it.
void DeathPanel::OnPunishments(const std::shared_ptr<std::vector<DeathPanelPresenter::Punishment>>& icons) {
    if (icons == nullptr) return;
    for (std::size_t i = 0; i < CellCount; ++i) {
        DuderoEntity* cell = Child(FormatFrom(RewardCellFormat, i + 1));
        if (cell == nullptr) continue;
        if (i >= icons->size()) {
            cell->isVisible(false);
            continue;
        }
        const DeathPanelPresenter::Punishment& icon = (*icons)[i];
        cell->isVisible(true);
        // All five values are rewritten for a shown cell, because the cell may still hold those of
        // an earlier punishment.
        cell->ReplaceIconId(icon.Icon);
        cell->ReplaceLevel(icon.Stars);
        cell->ReplaceIndex(icon.Quantity);
        cell->ReplaceBoolean(icon.BackpackCell);
        cell->ReplaceFlag(icon.LargeCounter);
    }
}

// Works like the punishment cells: names count from 1, spare lines are hidden and texts beyond
// DescriptionCount are dropped. The strings are shown as given, so they must arrive already
// localized.
void DeathPanel::OnDescriptions(const std::shared_ptr<std::vector<std::string>>& lines) {
    if (lines == nullptr) return;
    for (std::size_t i = 0; i < DescriptionCount; ++i) {
        DuderoEntity* line = Child(FormatFrom(DescriptionFormat, i + 1));
        if (line == nullptr) continue;
        if (i < lines->size()) {
            line->ReplaceString((*lines)[i]);
            line->isVisible(true);
        } else {
            line->isVisible(false);
        }
    }
}

} // namespace Ui::Death
