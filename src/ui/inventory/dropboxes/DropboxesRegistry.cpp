// The bindable classes of the drop boxes: their table, settings, opening and texts.

#include "platform/di/catalog/Registration.h"
#include "ui/inventory/dropboxes/DropboxController.h"
#include "ui/inventory/dropboxes/DropboxDatabase.h"
#include "ui/inventory/dropboxes/DropboxRollModel.h"
#include "ui/inventory/dropboxes/DropboxSelectorModel.h"
#include "ui/inventory/dropboxes/DropboxSettings.h"
#include "ui/inventory/dropboxes/DropboxUiHelper.h"

namespace Registries {

void RegisterDropboxes(Composition::Registry& registry) {
    registry.Add<Ui::Dropboxes::DropboxController>("DropboxController");
    registry.Add<Ui::Dropboxes::DropboxDatabase>("DropboxDatabase");
    registry.Add<Ui::Dropboxes::DropboxRollModel>("DropboxRollModel");
    registry.Add<Ui::Dropboxes::DropboxSelectorModel>("DropboxSelectorModel");
    registry.Add<Ui::Dropboxes::DropboxSettings>("Ui.Dropboxes.DropboxSettings");
    registry.Add<Ui::Dropboxes::DropboxUiHelper>("DropboxUiHelper");
}

} // namespace Registries
