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

// What UpgradeItemHelper keeps.
struct UpgradeItemHelperNeeds {
    ItemsContext& _items;
    GameContext& _game;
};

// Until items can be upgraded no item of the player's is upgradable, so the flag is cleared while
// there is a player; the item-upgrade rules take this place with the blueprints they need.
class UpgradeItemHelper final : public IUpgradeItemHelper, private Platform::Di::Keeps<UpgradeItemHelperNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeItemHelper>;

    using Keeps::Keeps;

    void SetCanUpgrade() override;
};

} // namespace Ui::UpgradeItems
