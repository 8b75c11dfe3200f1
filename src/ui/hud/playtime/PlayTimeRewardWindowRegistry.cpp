// The play-time reward window's bindable classes of the interface side.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/hud/playtime/PlayTimeRewardPanel.h"
#include "ui/hud/playtime/PlayTimeRewardWindow.h"

namespace Registries {

void RegisterPlayTimeRewardWindow(Composition::Registry& registry) {
    Tarvesk::Windows::AddPanel<Ui::PlayTimeReward::PlayTimeRewardPanel>(registry, "PlayTimeRewardPanel");
    registry.Add<Ui::PlayTimeReward::PlayTimeRewardPanelPresenter>("PlayTimeRewardPanelPresenter");
    registry.Add<Ui::PlayTimeRewardWindow>("PlayTimeRewardWindow");
}

} // namespace Registries
