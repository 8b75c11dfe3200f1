#pragma once

#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "platform/di/Injection.h"

#include <string>

namespace Ecs::Storekeeper {
class RepairProcessor;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui::Repair {

class DescriptionRepairPanelPresenter;
class ItemsRepairPanelPresenter;
class OrganizerContextMenuPresenter;
class RepairPanelPresenter;

// What RepairPanelModel keeps.
struct RepairPanelModelNeeds {
    Tarvesk::Windows::IWindowOpener& _opener;
    RepairPanelPresenter& _presenter;
    Ecs::Storekeeper::RepairProcessor& _repair;
    ItemsRepairPanelPresenter& _items;
    DescriptionRepairPanelPresenter& _description;
    OrganizerContextMenuPresenter& _contextMenu;
};

// What the repair window does: lists the items waiting for repair with the one it opened for,
// follows the selection and the kit, repairs and closes.
class RepairPanelModel final : private Platform::Di::Keeps<RepairPanelModelNeeds> {
public:
    using Keeps::Keeps;

    // The target is listed last when it isn't among the items waiting for repair.
    void OnOpen(const std::string& panelName, const Zelk::Storekeeper::ItemId& kit,
                const Zelk::Storekeeper::ItemInstanceId& target);
    void OnChangeSelected(const Zelk::Storekeeper::ItemInstanceId& id);
    void OnRepairKit(const Zelk::Storekeeper::ItemId& kit);
    // Without the kit the window stays as it is (the kit's offer opens); after a repair the window
    // and the context menu close before the completion popup.
    void OnRepair();
    void OnClose();
};

} // namespace Ui::Repair
