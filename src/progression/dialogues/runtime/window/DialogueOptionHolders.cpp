/*
 * Applies the pending requests of a dialogue's option buttons: their style, their icon and which
 * one is pointed at. Each holder's Execute returns at once unless its refresh flag is raised,
 * first resets all buttons it finds, then applies what was asked and forgets it. If the view or
 * the dialogue's root is not there yet, the flag stays raised and the request waits for a later
 * call.
 */
#include "progression/dialogues/runtime/window/DialogueOptionHolders.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "progression/dialogues/runtime/window/DialoguePanelView.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/icons/IIconDatabase.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace Dialogs {

namespace {

// A script may name an option the view has no button for: the request is dropped with a log
// rather than failing every frame.
Ui::Styles::UiButtonBehaviour* ButtonOf(const std::vector<OptionBehaviour*>& buttons, std::int32_t option,
                                        const char* holder) {
    // With four buttons, options 0 to 3 pass, while -1 and 4 are logged. The sign is tested before
    // the cast to an unsigned type.
    if (option < 0 || static_cast<std::size_t>(option) >= buttons.size()) {
        D::Error(holder, "no option button " + std::to_string(option) + " of " + std::to_string(buttons.size()) +
                             "; the request is skipped");
        return nullptr;
    }
    return buttons[static_cast<std::size_t>(option)]->UiButton();
}

} // namespace

void DialogueOptionColorizeHolder::Execute() {
    if (!_needRefresh || _view == nullptr) return;
    _needRefresh = false;
    const std::vector<OptionBehaviour*> buttons = _view->OptionButtons();
    // Resetting first means an option not named in this request loses its earlier style. The
    // list's entries must not be null; only their UiButton may be.
    for (OptionBehaviour* option : buttons)
        if (Ui::Styles::UiButtonBehaviour* button = option->UiButton())
            button->Set(Ui::Styles::EUiButtonType::BlackOrange);
    for (const auto& [option, style] : _styles)
        if (Ui::Styles::UiButtonBehaviour* button = ButtonOf(buttons, option, "[DialogueOptionColorizeHolder]"))
            button->Set(style);
    // Requests last for one refresh; kept entries would be applied again with the next one.
    _styles.clear();
}

void DialogueOptionIconsHolder::Execute() {
    if (!_needRefresh || _view == nullptr) return;
    _needRefresh = false;
    const std::vector<OptionBehaviour*> buttons = _view->OptionButtons();
    // Removes the old icons but hands back each button's own type, so the style set by the
    // colorize holder survives.
    for (OptionBehaviour* option : buttons)
        if (Ui::Styles::UiButtonBehaviour* button = option->UiButton())
            button->Set(Platform::Ui::SpriteRef{}, -1, false, button->Type());
    for (const auto& [option, name] : _styles)
        if (Ui::Styles::UiButtonBehaviour* button = ButtonOf(buttons, option, "[DialogueOptionIconsHolder]"))
            button->Set(_icon.Find(name), -1, true, button->Type());
    _styles.clear();
}

void DialogueOptionPointHolder::Execute() {
    if (!_needRefresh) return;
    // Made once: the clearing below runs every frame until a target is set, and allocates nothing.
    static const std::string root = "Root.Dialogue";
    // Keeps the order of ButtonNames, so an option number indexes both arrays alike.
    static const std::array<std::string, ButtonNames.size()> buttons = [] {
        std::array<std::string, ButtonNames.size()> names;
        for (std::size_t i = 0; i < ButtonNames.size(); ++i) names[i] = std::string(ButtonNames[i]);
        return names;
    }();
    if (Ecs::Duderos::DuderoContextExtensions::Find(_dudero, root) == nullptr) return;
    // All marks are taken off before one is set, so two of these buttons are never left pointed at
    // together.
    for (const std::string& name : buttons)
        if (DuderoEntity* button = Ecs::Duderos::DuderoContextExtensions::Find(_dudero, name)) button->isPointAt(false);
    if (_targetOption == -1) {
        // Cleared again every frame until a target is set.
        _selectedOption = -1;
        return;
    }
    // -1 has already returned above, so the negative numbers caught here start at -2.
    if (_targetOption < 0 || static_cast<std::size_t>(_targetOption) >= ButtonNames.size()) {
        D::Error("[DialogueOptionPointHolder]",
                 "no option button " + std::to_string(_targetOption) + " to point at; the request is skipped");
        _selectedOption = -1;
    } else {
        if (DuderoEntity* button =
                Ecs::Duderos::DuderoContextExtensions::Find(_dudero, buttons[static_cast<std::size_t>(_targetOption)]))
            button->isPointAt(true);
        _selectedOption = _targetOption;
    }
    // The target is used up only after it was copied to _selectedOption. With the flag lowered,
    // later calls stop at the first line and the mark stays.
    _targetOption = -1;
    _needRefresh = false;
}

} // namespace Dialogs
