/*
 * Two windows host the same panel type and pass their data on to it. AddControllers has to run
 * before Open, because it fills the raw panel pointers that Open uses. The windows differ in the
 * panels around the entry and in whether its close button shows.
 */
#include "ui/hud/entername/EnterNameWindows.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "platform/core/Exception.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/hud/entername/EnterNamePanel.h"

namespace Ui::EnterName {

namespace {

// Turns a null panel pointer into an exception naming the window, so an Open that comes before
// AddControllers fails here and not at a null dereference.
EnterNamePanel& Added(EnterNamePanel* panel, const char* window) {
    if (panel == nullptr) {
        throw Platform::Exception(std::string("[") + window + "] opened before its panel was added",
                                  "Open it through the window opener, which initializes it first");
    }
    return *panel;
}

} // namespace

void EnterNameWindow::AddControllers() {
    AddController<Store::OrganizerBackgroundPanel>();
    AddController<Hud::TopBorderPanel>();
    AddController<Hud::CurrencyPanel>();
    _topLabelPanel = &AddController<Hud::TopLabelPanel>();
    _enterNamePanel = &AddController<EnterNamePanel>();
}

void EnterNameWindow::Open(const ChangeNameData& data) {
    EnterNamePanel& panel = Added(_enterNamePanel, "EnterNameWindow");
    // The target completes both keys: "Hero" gives "UiIcons.NameChange.Hero" and
    // "Ui.TopPanel.ChangeName.Hero".
    if (_topLabelPanel != nullptr)
        _topLabelPanel->Set(std::string(IconPrefix) + data.Target, std::string(TitlePrefix) + data.Target);
    panel.SetCloseButtonVisibility(true);
    panel.Open(data);
}

void FirstTimeEnterNameWindow::AddControllers() {
    AddController<Store::OrganizerBackgroundPanel>();
    _enterNamePanel = &AddController<EnterNamePanel>();
}

void FirstTimeEnterNameWindow::Open(const ChangeNameData& data) {
    EnterNamePanel& panel = Added(_enterNamePanel, "FirstTimeEnterNameWindow");
    panel.SetCloseButtonVisibility(false);
    panel.Open(data);
}

} // namespace Ui::EnterName
