/*
 * Records the instance id of the weapon given to it while the presenter is active; a null weapon
 * or one without an id becomes None.
 */
#include "ui/framework/windows/common/CharacterPanel.h"

#include "ecs/Items/ItemsEntity.h"

namespace Ui::Organizers {

void CharacterPanel::RefreshAmmoPanel(const ItemsEntity* weapon) {
    if (!_presenter.IsActive->Value()) return;
    _ammoWeapon = weapon != nullptr && weapon->hasItemInstanceId() ? weapon->itemInstanceId().Value
                                                                   : Zelk::Storekeeper::ItemInstanceId::None();
}

} // namespace Ui::Organizers
