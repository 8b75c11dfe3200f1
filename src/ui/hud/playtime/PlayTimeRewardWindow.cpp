/*
 * Keeps the address of the reward panel while the controllers are being added, so that Open can
 * hand the state on to it; before that, Open does nothing.
 */
#include "ui/hud/playtime/PlayTimeRewardWindow.h"

#include "ui/framework/windows/common/BackButtonPanels.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/hud/playtime/PlayTimeRewardPanel.h"

namespace Ui {

void PlayTimeRewardWindow::AddControllers() {
    AddController<::Ui::Hud::BackgroundPanel>();
    AddController<::Ui::Organizers::BackButtonPanel>();
    _panel = &AddController<PlayTimeReward::PlayTimeRewardPanel>();
}

void PlayTimeRewardWindow::Open(const PlayTimeReward::EPlayTimeRewardsState& state) {
    if (_panel != nullptr) _panel->Open(state);
}

} // namespace Ui
