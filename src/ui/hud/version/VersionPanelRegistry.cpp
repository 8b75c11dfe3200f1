// The version label's classes, as the gameplay and map installers bind them.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/hud/version/VersionPanel.h"

namespace Registries {

void RegisterVersionPanel(Composition::Registry& registry) {
    registry.Add<Ui::VersionPanel::VersionPanelPresenter>("VersionPanelPresenter");
    registry.Add<Ui::VersionPanel::VersionPanelModel>("VersionPanelModel");
    Tarvesk::Windows::AddPanel<Ui::VersionPanel::VersionPanel>(registry, "VersionPanel");
    registry.Add<Ui::VersionPanel::VersionUiOpener>("VersionUiOpener");
    registry.Add<Ui::VersionPanel::VersionPanelInitializer>("VersionPanelInitializer");
}

} // namespace Registries
