// The burglar window's bindable classes: the window, its panel, presenter and model, and the
// panel's state machine with its states and panel model.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/inventory/burglar/BurglarPanel.h"
#include "ui/inventory/burglar/BurglarPanelModel.h"
#include "ui/inventory/burglar/BurglarPresenter.h"
#include "ui/inventory/burglar/BurglarStates.h"
#include "ui/inventory/burglar/BurglarWindow.h"

namespace Registries {

// Each class is added under a key equal to its class name. The panel alone goes through AddPanel
// instead of a plain Add.
void RegisterBurglar(Composition::Registry& registry) {
    registry.Add<Ui::Inventory::BurglarWindow>("BurglarWindow");
    Tarvesk::Windows::AddPanel<Ui::Inventory::BurglarPanel>(registry, "BurglarPanel");
    registry.Add<Ui::Inventory::BurglarPresenter>("BurglarPresenter");
    registry.Add<Ui::Inventory::BurglarModel>("BurglarModel");
    // The five states offer themselves as IBurglarState, and BurglarPanelFsm takes a list of
    // those. A new crate state therefore needs a line here besides its class: without an object
    // for its id, the state machine finds nothing to enter and the panel keeps what it last drew.
    registry.Add<Ui::Inventory::EmptyBurglarState>("EmptyBurglarState");
    registry.Add<Ui::Inventory::NewBurglarState>("NewBurglarState");
    registry.Add<Ui::Inventory::InProgressBurglarState>("InProgressBurglarState");
    registry.Add<Ui::Inventory::ReadyToOpenBurglarState>("ReadyToOpenBurglarState");
    registry.Add<Ui::Inventory::OpenedBurglarState>("OpenedBurglarState");
    registry.Add<Ui::Inventory::BurglarPanelFsm>("BurglarPanelFsm");
    registry.Add<Ui::Inventory::BurglarPanelModel>("BurglarPanelModel");
}

} // namespace Registries
