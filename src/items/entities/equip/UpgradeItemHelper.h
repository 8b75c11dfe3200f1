#pragma once

#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "platform/di/Injection.h"

namespace Ui::UpgradeItems {

// Keeps the Items context's CanUpgradeEquipped flag current for the HUD and the combat-power panel.
class IUpgradeItemHelper {
public:
    virtual ~IUpgradeItemHelper() = default;
    virtual void SetCanUpgrade() = 0;
};

// Until items can be upgraded no item of the player's is upgradable, so the flag is cleared while
// there is a player; the item-upgrade rules take this place with the blueprints they need.
class UpgradeItemHelper final : public IUpgradeItemHelper {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeItemHelper>;

    UpgradeItemHelper(ItemsContext& items, GameContext& game) : _items(items), _game(game) {}

    void SetCanUpgrade() override;

private:
    ItemsContext& _items;
    GameContext& _game;
};

} // namespace Ui::UpgradeItems
