/*
 * Puts together the screen windows by adding to each the panels it is made of; both movie mode
 * windows use the same panel type. Only the black-fade window also takes an argument, a deferred
 * message that it hands on to its panel.
 */
#include "ui/hud/screens/ScreenWindows.h"

#include "platform/core/Exception.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/guidance/overlays/TutorialPanel.h"
#include "ui/hud/screens/BlackFadePanel.h"
#include "ui/hud/screens/MovieModePanel.h"
#include "ui/hud/screens/PlainPanels.h"
#include "ui/testhelpers/TestHelperPanel.h"

namespace Ui {

void MovieModeWindow::AddControllers() { AddController<Hud::MovieModePanel>(); }

void MovieModeNonPauseWindow::AddControllers() { AddController<Hud::MovieModePanel>(); }

void TutorialWindow::AddControllers() { AddController<Hints::TutorialPanel>(); }

void MapTutorialWindow::AddControllers() { AddController<Hints::MapTutorialPanel>(); }

// The panel is remembered because Open needs it, so this has to run before Open.
void BlackFadeWindow::AddControllers() { _panel = &AddController<Hud::BlackFadePanel>(); }

void BlackFadeWindow::Open(DeferredMessageEntity* const& entity) {
    if (_panel == nullptr) {
        throw Platform::Exception("[BlackFadeWindow] opened before its panel was added",
                                  "Open it through the window opener, which initializes it first");
    }
    // Only the null case is caught here; a message without cover-up data is refused by the panel
    // itself.
    if (entity == nullptr) throw Platform::Exception("[BlackFadeWindow] opened with no deferred message");
    _panel->Open(*entity);
}

void EmptyWindow::AddControllers() { AddController<TestHelpers::TestHelperPanel>(); }

void JustScreenWindow::AddControllers() {
    AddController<Hud::JustScreenPanel>();
    AddController<Hud::BackgroundBackPanel>();
}

} // namespace Ui
