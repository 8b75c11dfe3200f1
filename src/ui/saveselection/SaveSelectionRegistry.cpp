// The save selection screen's bindable classes, under the names the manifests give them.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/saveselection/SaveSelectionPanel.h"
#include "ui/saveselection/SaveSelectionPanelModel.h"
#include "ui/saveselection/SaveSelectionPanelPresenter.h"

namespace Registries {

// The panel goes through AddPanel, the other three through the registry's own Add. The strings are
// separate from the class names: renaming a class doesn't change its string, and a changed string
// must be changed in the manifests too.
void RegisterSaveSelection(Composition::Registry& registry) {
    registry.Add<Ui::SaveSelectionUi::SaveSelectionPanelWindow>("SaveSelectionPanelWindow");
    registry.Add<Ui::SaveSelectionUi::SaveSelectionPanelPresenter>("SaveSelectionPanelPresenter");
    registry.Add<Ui::SaveSelectionUi::SaveSelectionPanelModel>("SaveSelectionPanelModel");
    Tarvesk::Windows::AddPanel<Ui::SaveSelectionUi::SaveSelectionPanel>(registry, "SaveSelectionPanel");
}

} // namespace Registries
