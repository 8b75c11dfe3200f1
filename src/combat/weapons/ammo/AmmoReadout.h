#pragma once

// The HUD's ammunition readout, written the same way wherever the rounds of the player's weapon
// change: a magazine or its buff, the weapon taken in hand, the goods carried.

#include "ecs/Items/ItemsFwd.h"

namespace Ecs::Storekeeper {
class IPlayerInventory;
}
namespace Ui::Hud {
class ActionHudPanelPresenter;
}

namespace Storekeeper::Weapons {

// The rounds in the weapon's magazine, plus the extra magazine's while the weapon's buffs are
// active, and the player's count of the ammunition the weapon names (0 when it names none).
void ShowRounds(Ui::Hud::ActionHudPanelPresenter& hud, const ItemsEntity& weapon,
                Ecs::Storekeeper::IPlayerInventory& inventory);

} // namespace Storekeeper::Weapons
