#include "items/entities/use/EntityDoubleClickCellProcessor.h"

#include "ecs/Items/ItemsEntity.h"

namespace Ecs::Storekeeper {

void EntityDoubleClickCellProcessor::OnDoubleClick(Zelk::Storekeeper::CellId cell) {
    ItemsEntity* item = GetEntityWithCellId(_items, cell);
    if (item == nullptr || !item->hasItemType()) return;
    using Zelk::Storekeeper::EItemType;
    switch (item->itemType().Value) {
    case EItemType::Cloth:
    case EItemType::Weapon:
    case EItemType::Tool:
        if (_facade.IsEquippable(*item)) _facade.Equip(*item);
        return;
    case EItemType::Consumable:
        if (_facade.IsUsable(*item)) _facade.OnUse(*item);
        return;
    default:
        // Trash, quest items, resources, structures, boosters, ammunition, drones, modification kits,
        // drawings and drop boxes have nothing to do on a double click.
        return;
    }
}

} // namespace Ecs::Storekeeper
