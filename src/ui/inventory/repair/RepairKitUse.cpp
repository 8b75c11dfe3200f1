/*
 * Opens the repair window from a used kit and keeps its kit display current. The provider takes
 * the first item waiting for repair as the target and passes it on with the kit's id, while the
 * system turns changes of carried containers into a fire of the presenter's RepairKit property.
 */
#include "ui/inventory/repair/RepairKitUse.h"

#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "items/use/repair/RepairProcessor.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/inventory/repair/RepairPanelPresenter.h"
#include "ui/inventory/repair/RepairWindow.h"

namespace Ui::Repair {

using Ecs::Storekeeper::EContainerType;
using Zelk::Storekeeper::ItemInstanceId;

bool RepairKitUseProvider::IsUsable(const ItemsEntity& item) {
    return item.hasItemType() && item.itemType().Value == Zelk::Storekeeper::EItemType::Modification &&
           item.hasModificationParameters() && item.modificationParameters().IsRepairKit();
}

void RepairKitUseProvider::OnUse(InstanceId /*character*/, ItemsEntity& item) {
    const std::vector<ItemInstanceId> waiting = _repair.GetItemsToRepair();
    // front() on an empty vector is undefined, so an empty list becomes the None target.
    RepairWindowArgument argument{item.itemId().Id, waiting.empty() ? ItemInstanceId::None() : waiting.front()};
    _opener.OpenWindow<RepairWindow, RepairWindowArgument>(std::move(argument),
                                                           Tarvesk::Windows::EOpenWindowType::Default);
}

RefreshRepairOnChangeSystem::RefreshRepairOnChangeSystem(const RefreshRepairOnChangeSystemNeeds& needs,
                                                         StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Changed())), Keeps(needs) {}

bool RefreshRepairOnChangeSystem::Filter(StorekeeperEntity* entity) {
    if (!entity->hasContainerType()) return false;
    const EContainerType type = entity->containerType().Value;
    return type == EContainerType::Pockets || type == EContainerType::Compound || type == EContainerType::Backpack;
}

// Fire runs once for the whole batch: three changed pockets in one pass still give one fire, so
// which entities changed doesn't matter.
void RefreshRepairOnChangeSystem::React(std::vector<StorekeeperEntity*>& /*entities*/) { _presenter.RepairKit.Fire(); }

} // namespace Ui::Repair
