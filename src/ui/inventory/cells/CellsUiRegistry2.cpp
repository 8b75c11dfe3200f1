// The inventory cells' dragging, labels and temporary messages, as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/inventory/cells/CellDragAndDrop.h"
#include "ui/inventory/cells/CellPressAndSelection.h"
#include "ui/inventory/cells/CellRefreshSystems.h"
#include "ui/inventory/cells/CellWidgets.h"
#include "ui/inventory/cells/DraggablePanel.h"
#include "ui/inventory/cells/SmallLabels.h"
#include "ui/inventory/cells/TemporaryMessagePanel.h"

namespace Registries {

// Ordinary classes are added directly on the registry, while the two panels go through AddPanel,
// which takes the registry as its argument. Keys match the class names, apart from the last entry.
void RegisterCellsUi2(Composition::Registry& registry) {
    registry.Add<Ui::InventoryUi::DraggableCellController>("DraggableCellController");
    // DraggablePanel holds a reference to DraggablePanelPresenter, so the presenter's entry below
    // belongs with this one.
    Tarvesk::Windows::AddPanel<Ui::InventoryUi::DraggablePanel>(registry, "DraggablePanel");
    registry.Add<Ui::InventoryUi::DraggablePanelController>("DraggablePanelController");
    registry.Add<Ui::InventoryUi::DraggablePanelPresenter>("DraggablePanelPresenter");
    registry.Add<Ui::InventoryUi::OnCellDrag>("OnCellDrag");
    registry.Add<Ui::InventoryUi::RedrawCellWidgetSystem>("RedrawCellWidgetSystem");
    registry.Add<Ui::InventoryUi::ResourceInfoDraggableSystem>("ResourceInfoDraggableSystem");
    registry.Add<Ui::InventoryUi::SelectItemMenusSystem>("SelectItemMenusSystem");
    registry.Add<Ui::InventoryUi::SetPointerDownSystem>("SetPointerDownSystem");
    registry.Add<Ui::InventoryUi::SmallLabelFactory>("SmallLabelFactory");
    registry.Add<Ui::InventoryUi::SmallLabelPool>("SmallLabelPool");
    registry.Add<Ui::InventoryUi::SmallLabelView>("SmallLabelView");
    // This binds the panel class; its view template is registered separately, by
    // RegisterCellPanels under TemporaryMessagePanelAddress.
    Tarvesk::Windows::AddPanel<Ui::InventoryUi::TemporaryMessagePanel>(registry, "TemporaryMessagePanel");
    registry.Add<Ui::InventoryUi::TemporaryMessagePanelModel>("TemporaryMessagePanelModel");
    registry.Add<Ui::InventoryUi::UpdateCellContainerSystem>("UpdateCellContainerSystem");
    registry.Add<Ui::InventoryUi::UpdateTemporaryMessageSystem>("UpdateTemporaryMessageSystem");
    // The one key here written with its namespace; the class lives in Ui::Organizers, unlike the
    // other types in this list. Code that looks it up by name needs the full form.
    registry.Add<Ui::Organizers::CellsFactory>("Ui.Organizers.CellsFactory");
}

} // namespace Registries
