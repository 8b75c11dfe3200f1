/*
 * Assembles the window from its panels and passes the opener's argument to the input panel.
 * AddControllers must run first, as it sets the two panel pointers that both Open methods use. The
 * argument goes to the input panel, while the title is set separately by the Open without
 * parameters.
 */
#include "ui/hud/input/InputFullscreenWindow.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "platform/core/Exception.h"
#include "ui/framework/windows/common/BackButtonPanels.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"

namespace Ui::InputFullscreen {

void InputFullscreenWindow::AddControllers() {
    AddController<Store::OrganizerBackgroundPanel>();
    _panel = &AddController<InputFullscreenPanel>();
    AddController<Hud::TopBorderPanel>();
    _topLabelPanel = &AddController<Hud::TopLabelPanel>();
    AddController<Hud::CurrencyPanel>();
    AddController<Hud::StorageButtonPanel>();
    AddController<Organizers::BackButtonPanel>();
}

void InputFullscreenWindow::Open(const InputFullscreenArgument& argument) {
    // The pointer is null until AddControllers has run; an early opening throws instead of losing
    // the callback.
    if (_panel == nullptr) {
        throw Platform::Exception("[InputFullscreenWindow] opened before its panel was added",
                                  "Open it through the window opener, which initializes it first");
    }
    // These names only refer into the argument; the panel's Open takes its parameters by value and
    // so receives copies.
    const auto& [action, caption, description, inputText] = argument;
    _panel->Open(action, caption, description, inputText);
}

void InputFullscreenWindow::Open() {
    if (_topLabelPanel != nullptr) _topLabelPanel->Set(TopIcon, TopKey);
}

} // namespace Ui::InputFullscreen
