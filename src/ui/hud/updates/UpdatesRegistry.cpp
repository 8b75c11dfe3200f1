// The update's news in the start-up queue and its least window, and the compensation popup.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/hud/updates/CompensationPanel.h"
#include "ui/hud/updates/CompensationWindow.h"
#include "ui/hud/updates/ShowUpdateStartupWindow.h"
#include "ui/hud/updates/UpdateWindows.h"

namespace Registries {

void RegisterUpdates(Composition::Registry& registry) {
    registry.Add<Ui::Hud::Startup::ShowUpdateStartupWindow>("ShowUpdateStartupWindow");
    registry.Add<Ui::UpdateGameVersionInfo::UpdateGameVersionInfoWindow>("UpdateGameVersionInfoWindow");
    registry.Add<Ui::Compensation::CompensationWindow>("CompensationWindow");
    registry.Add<Ui::Compensation::CompensationPresenter>("CompensationPresenter");
    registry.Add<Ui::Compensation::CompensationPanelModel>("CompensationPanelModel");
    Tarvesk::Windows::AddPanel<Ui::Compensation::CompensationPanel>(registry, "CompensationPanel");
}

} // namespace Registries
