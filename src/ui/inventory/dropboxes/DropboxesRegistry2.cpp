// The drop box window: its panel, the panel's states and its reward elements, as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/inventory/dropboxes/DropboxPanel.h"
#include "ui/inventory/dropboxes/DropboxPanelStates.h"
#include "ui/inventory/dropboxes/DropboxRewardElements.h"
#include "ui/inventory/dropboxes/DropboxWindow.h"

namespace Registries {

void RegisterDropboxes2(Composition::Registry& registry) {
    // The drop box window: its panel, the panel's states and its reward elements.
    registry.Add<Ui::Dropboxes::DropboxWindow>("DropboxWindow");
    Tarvesk::Windows::AddPanel<Ui::Dropboxes::DropboxPanel>(registry, "DropboxPanel");
    registry.Add<Ui::Dropboxes::DropboxPanelPresenter>("DropboxPanelPresenter");
    registry.Add<Ui::Dropboxes::DropboxPanelModel>("DropboxPanelModel");
    registry.Add<Ui::Dropboxes::DropboxOpenPanelState>("DropboxOpenPanelState");
    registry.Add<Ui::Dropboxes::DropboxRollPanelState>("DropboxRollPanelState");
    registry.Add<Ui::Dropboxes::DropboxTakePanelState>("DropboxTakePanelState");
    registry.Add<Ui::Dropboxes::DropboxBuyPanelState>("DropboxBuyPanelState");
    registry.Add<Ui::Dropboxes::DropboxElementsFactory>("DropboxElementsFactory");
    registry.Add<Ui::Dropboxes::DropboxRewardItemFactory>("DropboxRewardItemFactory");
    registry.Add<Ui::Dropboxes::DropboxRewardItemPool>("DropboxRewardItemPool");
    registry.Add<Ui::Dropboxes::DropboxRewardWidget>("DropboxRewardWidget");
}

} // namespace Registries
