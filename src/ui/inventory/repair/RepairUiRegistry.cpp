// The repair screen's classes as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/inventory/repair/RepairDescription.h"
#include "ui/inventory/repair/RepairKitUse.h"
#include "ui/inventory/repair/RepairList.h"
#include "ui/inventory/repair/RepairPanel.h"
#include "ui/inventory/repair/RepairPanelModel.h"
#include "ui/inventory/repair/RepairPanelPresenter.h"
#include "ui/inventory/repair/RepairPresenters.h"
#include "ui/inventory/repair/RepairWindow.h"

namespace Registries {

void RegisterRepairUi(Composition::Registry& registry) {
    registry.Add<Ui::Repair::RepairPanelPresenter>("RepairPanelPresenter");
    registry.Add<Ui::Repair::RepairKitUseProvider>("RepairKitUseProvider");
    registry.Add<Ui::Repair::RefreshRepairOnChangeSystem>("RefreshRepairOnChangeSystem");
    registry.Add<Ui::Repair::RepairPanelModel>("RepairPanelModel");
    registry.Add<Ui::Repair::ItemsRepairPanelPresenter>("ItemsRepairPanelPresenter");
    registry.Add<Ui::Repair::DescriptionRepairPanelPresenter>("DescriptionRepairPanelPresenter");
    registry.Add<Ui::Repair::OrganizerContextMenuPresenter>("OrganizerContextMenuPresenter");
    registry.Add<Ui::Repair::RepairElementPresenter>("RepairElementPresenter");
    registry.Add<Ui::Repair::RepairElementPool>("RepairElementPool");
    registry.Add<Ui::Repair::ItemsRepairPanelModel>("ItemsRepairPanelModel");
    registry.Add<Ui::Repair::RepairItemParameterPresenter>("RepairItemParameterPresenter");
    registry.Add<Ui::Repair::RepairItemParameterPool>("RepairItemParameterPool");
    registry.Add<Ui::Repair::ItemsRepairPanel>("ItemsRepairPanel");
    registry.Add<Ui::Repair::DescriptionRepairPanelBuilder>("DescriptionRepairPanelBuilder");
    registry.Add<Ui::Repair::DescriptionRepairPanelModel>("DescriptionRepairPanelModel");
    registry.Add<Ui::Repair::DescriptionRepairPanel>("DescriptionRepairPanel");
    registry.Add<Ui::Repair::RepairWindow>("RepairWindow");
    Tarvesk::Windows::AddPanel<Ui::Repair::RepairPanel>(registry, "RepairPanel");
}

} // namespace Registries
