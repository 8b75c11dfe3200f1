// The bindable classes of the drop boxes: their table, settings, opening, texts, hints and stack popup
// (the drop box window is DropboxesRegistry2's, so no one unit instantiates them all).

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/inventory/dropboxes/DropboxController.h"
#include "ui/inventory/dropboxes/DropboxDatabase.h"
#include "ui/inventory/dropboxes/DropboxHints.h"
#include "ui/inventory/dropboxes/DropboxRollModel.h"
#include "ui/inventory/dropboxes/DropboxSelectorModel.h"
#include "ui/inventory/dropboxes/DropboxSettings.h"
#include "ui/inventory/dropboxes/DropboxUiHelper.h"
#include "ui/inventory/dropboxes/SelectDropboxCountWindow.h"

namespace Registries {

// Binds each class under a text name. Panels and hint drawers go through AddPanel, while models,
// presenters, widgets and the window go straight to the registry. The name is a separate literal
// that the compiler does not compare with the class, so renaming a class leaves its name here
// unchanged.
void RegisterDropboxes(Composition::Registry& registry) {
    registry.Add<Ui::Dropboxes::DropboxController>("DropboxController");
    registry.Add<Ui::Dropboxes::DropboxDatabase>("DropboxDatabase");
    registry.Add<Ui::Dropboxes::DropboxRollModel>("DropboxRollModel");
    registry.Add<Ui::Dropboxes::DropboxSelectorModel>("DropboxSelectorModel");
    // Unlike its neighbours, this name carries a namespace prefix, so a lookup by the bare class
    // name would not match it.
    registry.Add<Ui::Dropboxes::DropboxSettings>("Ui.Dropboxes.DropboxSettings");
    registry.Add<Ui::Dropboxes::DropboxUiHelper>("DropboxUiHelper");
    // The drop box hints.
    Tarvesk::Windows::AddPanel<Ui::Hints::DropboxHintDrawer>(registry, "DropboxHintDrawer");
    Tarvesk::Windows::AddPanel<Ui::Hints::DropboxItemInfoHintDrawer>(registry, "DropboxItemInfoHintDrawer");
    registry.Add<Ui::Hints::DropboxItemInfoHintDrawerPresenter>("DropboxItemInfoHintDrawerPresenter");
    Tarvesk::Windows::AddPanel<Ui::Dropboxes::SelectDropboxCountPanel>(registry, "SelectDropboxCountPanel");
    // The model keeps its presenter, and the source of its offer elements, as references, so those
    // have to be bound as well before the popup can be built.
    registry.Add<Ui::Dropboxes::SelectDropboxCountPanelModel>("SelectDropboxCountPanelModel");
    registry.Add<Ui::Dropboxes::SelectDropboxCountPanelPresenter>("SelectDropboxCountPanelPresenter");
    registry.Add<Ui::Dropboxes::SelectDropboxCountWidget>("SelectDropboxCountWidget");
    registry.Add<Ui::Dropboxes::SelectDropboxCountWidgetPool>("SelectDropboxCountWidgetPool");
    // The factory is nested in the pool class, and its name repeats that nesting with a dot.
    registry.Add<Ui::Dropboxes::SelectDropboxCountWidgetPool::SelectDropboxCountWidgetFactory>(
        "SelectDropboxCountWidgetPool.SelectDropboxCountWidgetFactory");
    registry.Add<Ui::Dropboxes::SelectDropboxCountWindow>("SelectDropboxCountWindow");
}

} // namespace Registries
