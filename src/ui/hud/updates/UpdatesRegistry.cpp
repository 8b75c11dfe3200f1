// The update's news in the start-up queue with its window, and the compensation popup.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/hud/updates/CompensationPanel.h"
#include "ui/hud/updates/CompensationWindow.h"
#include "ui/hud/updates/ShowUpdateStartupWindow.h"
#include "ui/hud/updates/UpdateGameVersionInfo.h"

namespace Registries {

// Registers the start-up member that opens the news, then the classes of the notes and of the
// compensation popup. The two panels go through AddPanel, the rest through Add.
// ShowCompensationPanelSystem is left for a composition to bind.
void RegisterUpdates(Composition::Registry& registry) {
    registry.Add<Ui::Hud::Startup::ShowUpdateStartupWindow>("ShowUpdateStartupWindow");
    registry.Add<Ui::UpdateGameVersionInfo::UpdateGameVersionInfoWindow>("UpdateGameVersionInfoWindow");
    // The panel and the model each keep a reference to the presenter and must get the same one:
    // the panel writes the container, the name and the items there, and the model reads them.
    registry.Add<Ui::UpdateGameVersionInfo::UpdateGameVersionInfoPresenter>("UpdateGameVersionInfoPresenter");
    registry.Add<Ui::UpdateGameVersionInfo::UpdateGameVersionInfoPanelModel>("UpdateGameVersionInfoPanelModel");
    Tarvesk::Windows::AddPanel<Ui::UpdateGameVersionInfo::UpdateGameVersionInfoPanel>(registry,
                                                                                      "UpdateGameVersionInfoPanel");
    registry.Add<Ui::UpdateGameVersionInfo::UpdateGameVersionItemPool>("UpdateGameVersionItemPool");
    registry.Add<Ui::UpdateGameVersionInfo::UpdateGameVersionItemFactory>("UpdateGameVersionItemFactory");
    registry.Add<Ui::UpdateGameVersionInfo::UpdateGameVersionItemWidget>("UpdateGameVersionItemWidget");
    // The window keeps a reference to CompensationPanel and also names it as a controller, so it
    // needs the panel registered below.
    registry.Add<Ui::Compensation::CompensationWindow>("CompensationWindow");
    registry.Add<Ui::Compensation::CompensationPresenter>("CompensationPresenter");
    registry.Add<Ui::Compensation::CompensationPanelModel>("CompensationPanelModel");
    Tarvesk::Windows::AddPanel<Ui::Compensation::CompensationPanel>(registry, "CompensationPanel");
}

} // namespace Registries
