/*
 * Puts the stash's panel over the common background and hands it the stash to show. AddControllers
 * fills _panel, so it has to run before Open.
 */
#include "economy/offers/stash/StashSlotsWindow.h"

#include "economy/offers/stash/StashSlotsPanel.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "ui/framework/windows/common/BackgroundPanels.h"

namespace Ui::Offers {

StashSlotsWindow::StashSlotsWindow() = default;

StashSlotsWindow::~StashSlotsWindow() = default;

void StashSlotsWindow::AddControllers() {
    AddController<::Ui::Hud::BackgroundPanel>();
    _panel = &AddController<StashSlotsPanel>();
}

void StashSlotsWindow::Open(StructureEntity* const& stash) {
    if (stash == nullptr) throw Platform::Exception("[StashSlotsWindow] opened with no stash");
    if (_panel == nullptr) {
        throw Platform::Exception("[StashSlotsWindow] opened before its panel was added",
                                  "Open it through the window opener, which initializes it first");
    }
    _panel->Open(*stash);
}

void StashSlotsWindow::Back(bool isOpenedAsMain, bool isCurrentPopup) {
    AWindow::Back(isOpenedAsMain, isCurrentPopup);
    // The slot machine may have filled the container and unlocked the stash, so the mode, buttons
    // and claim containers are worked out again. Before the panel is added there is nothing to
    // redraw.
    if (_panel != nullptr) _panel->RefreshUi();
}

} // namespace Ui::Offers
