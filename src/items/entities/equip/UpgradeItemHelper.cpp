/*
 * Sets the Items context's CanUpgradeEquipped flag to false, provided that a player entity exists.
 */
#include "items/entities/equip/UpgradeItemHelper.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Items/ItemsContext.h"

namespace Ui::UpgradeItems {

void UpgradeItemHelper::SetCanUpgrade() {
    if (_game.playerEntity() == nullptr) return;
    _items.isCanUpgradeEquipped(false);
}

} // namespace Ui::UpgradeItems
