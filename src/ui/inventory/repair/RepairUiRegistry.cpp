// The repair screen's classes as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "ui/inventory/repair/RepairKitUse.h"
#include "ui/inventory/repair/RepairList.h"
#include "ui/inventory/repair/RepairPanelModel.h"
#include "ui/inventory/repair/RepairPanelPresenter.h"
#include "ui/inventory/repair/RepairPresenters.h"

namespace Registries {

// Adds the repair screen's presenters, models, pools, kit-use provider and refresh system to the
// registry, each under a name equal to its class name. The names are plain literals, so renaming a
// class leaves its registered name unchanged until the string is edited too. RepairPanelModel
// takes four of the presenters added here by reference, next to a window opener and a repair
// processor that this function does not add.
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
}

} // namespace Registries
