/*
 * Turns weapon and highlight notifications into values of the actions panel's presenter; equip
 * changes count only for a weapon owned by the current player.
 */
#include "ui/hud/actions/WeaponHudPanelListener.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"

#include <string>

namespace Ui::Hud {

void WeaponHudPanelListener::OnWeaponChange(ItemsEntity& item) {
    _presenter.WeaponIcon.Value(item.hasIconId() ? item.iconId().Value : std::string());
    _presenter.WeaponType.Value(item.hasWeaponType() ? item.weaponType().Type : Ecs::Shared::EWeaponType::None);
}

void WeaponHudPanelListener::OnChange(ItemsEntity& item) {
    const GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasId() || !item.hasWeapon() || !item.hasOwner() ||
        item.owner().Id != player->id().Value)
        return;
    // Tested before the durability component, so an unbreakable weapon resets the value to 0 even
    // if it has no such component.
    if (item.isInfiniteDurability()) {
        _presenter.WeaponDurability.Value(0.0F);
        return;
    }
    if (!item.hasDurability()) return;
    const float maximum = item.durability().Max;
    // For example, 30 left of 120 gives 0.25.
    _presenter.WeaponDurability.Value(maximum > 0.0F ? item.durability().Value / maximum : 0.0F);
}

void WeaponHudPanelListener::OnHighlight(std::span<ActionsEntity* const> actions) {
    _presenter.OnHighlight.Fire(actions);
}

} // namespace Ui::Hud
