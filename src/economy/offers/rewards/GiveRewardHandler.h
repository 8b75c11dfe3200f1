#pragma once

#include "platform/di/Injection.h"

#include <cstdint>

class GameContext;

namespace Storekeeper::PickingUp {
class ISafeGiveStrategy;
}
namespace Trade {
class IInventory;
class IStorage;
} // namespace Trade
namespace Ui::Hud {
class ActionLogMessageBuilder;
}
namespace Ui::Offers::Database {
struct DailyReward;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace DailyRewards {

// What GiveRewardHandler keeps.
struct GiveRewardHandlerNeeds {
    Trade::IInventory& _inventory;
    Trade::IStorage& _storage;
    ::Storekeeper::PickingUp::ISafeGiveStrategy& _give;
    const Zelk::Storekeeper::IItemsDatabase& _items;
    Ui::Hud::ActionLogMessageBuilder& _log;
    GameContext& _game;
};

// Gives a calendar row's item and the bonus coins to the player.
class GiveRewardHandler : private Platform::Di::Keeps<GiveRewardHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    static constexpr const char* SentToStorageKey = "Messages.Log.ItemSendToStorage";
    static constexpr float SpeakDuration = 2.0f;

    using Keeps::Keeps;
    virtual ~GiveRewardHandler() = default;

    // A coins row gives its amount and the bonus, whatever the multiplier, and writes no line.
    // Another gives its amount times the multiplier, rounded up: a booster to the mailbox, any
    // other item to the player (the mailbox when it does not fit, which the player says), with
    // the pickup line. An item the tables lack throws before anything is given.
    virtual void GiveReward(const Ui::Offers::Database::DailyReward& reward, float multiplier, std::int32_t coins);
};

} // namespace DailyRewards
