#pragma once

#include "character/entities/levels/LevelUpRewards.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/hud/feed/PlayerStatusListeners.h"

#include <cstdint>

class UmpireContext;

namespace Saves {
class ISaveBridge;
}
namespace Storekeeper::PickingUp {
class ISafeGiveStrategy;
}
namespace Trade {
class IInventory;
}
namespace Zelk::Analytics {
class InventoryAnalytics;
}

namespace Ui::Hud {

// What LevelUpRewardGiver keeps.
struct LevelUpRewardGiverNeeds {
    Trade::IInventory& _inventory;
    ::Storekeeper::PickingUp::ISafeGiveStrategy& _give;
    UmpireContext& _umpire;
    const ::Ecs::Umpire::ILevelUpRewards& _rewards;
    Zelk::Analytics::InventoryAnalytics& _analytics;
    Saves::ISaveBridge& _save;
};

// A new level tops the player's character up, gives the level's items and coins and asks for a
// save. The rewards are those of the sheet's level, so a jump of several levels pays the last.
class LevelUpRewardGiver final : public ILevelUpListener, private Platform::Di::Keeps<LevelUpRewardGiverNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILevelUpListener>;
    using Keeps::Keeps;

    // Nothing without the player's character; a level without a row throws.
    void OnLevelUp(std::int32_t level) override;
};

} // namespace Ui::Hud
