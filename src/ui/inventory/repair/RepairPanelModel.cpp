/*
 * Drives the repair window by writing presenter values. Opening publishes the panel name, the
 * list, the selection and the kit; a change of selection or kit is passed on to the list and
 * description presenters. A repair closes the window first and reports completion last.
 */
#include "ui/inventory/repair/RepairPanelModel.h"

#include "items/use/repair/RepairProcessor.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/inventory/repair/RepairPanelPresenter.h"
#include "ui/inventory/repair/RepairPresenters.h"

#include <algorithm>
#include <vector>

namespace Ui::Repair {

using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;

void RepairPanelModel::OnOpen(const std::string& panelName, const ItemId& kit, const ItemInstanceId& target) {
    _presenter.PanelName.Value(panelName);
    std::vector<ItemInstanceId> list = _repair.GetItemsToRepair();
    if (std::ranges::find(list, target) == list.end()) list.push_back(target);
    _items.Items.Value(std::move(list));
    _presenter.OnRefresh.Fire();
    _presenter.Selected.Value(target);
    _presenter.RepairKit.Value(kit);
}

void RepairPanelModel::OnChangeSelected(const ItemInstanceId& id) {
    _description.Item.Value(id);
    _items.Selected.Value(id);
}

void RepairPanelModel::OnRepairKit(const ItemId& kit) { _description.Kit.Value(kit); }

void RepairPanelModel::OnRepair() {
    // Copied before OnClose, which resets Selected to None; the completion call still needs the
    // repaired item's id.
    const ItemInstanceId selected = _presenter.Selected.Value();
    // A negative result means nothing was repaired; 0 still closes the window and completes.
    const float repaired = _repair.TryRepair(selected, _presenter.RepairKit.Value());
    if (repaired < 0) return;
    OnClose();
    _repair.OnRepairComplete(selected, repaired);
}

void RepairPanelModel::OnClose() {
    _description.OnClear.Fire();
    _items.OnClose.Fire();
    _presenter.Selected.Value(ItemInstanceId::None());
    _opener.BackWindow();
    _contextMenu.Close.Fire();
}

} // namespace Ui::Repair
