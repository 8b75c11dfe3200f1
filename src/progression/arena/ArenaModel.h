#pragma once

// The arena's rules over the player's progress: counting a fight, paying a won batch, raising the
// level with arena tokens, restarting after the last level and taking tokens for a lost fight.

#include "economy/store/keys/TradeItemId.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/storekeeper/IStackManipulators.h"
#include "platform/di/Injection.h"
#include "progression/arena/IArenaDatabase.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace Storekeeper::PickingUp {
class ISafeGiveStrategy;
}
namespace Trade {
class IInventory;
}
namespace TradeImplementation::Assets {
class TradeItemDatabase;
struct TradeItemEntry;
} // namespace TradeImplementation::Assets
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ui::Arena {

// What GetItemAndCheckEnoughSpace answers: whether the reward fits, and its trade-item row.
struct ArenaRewardSpace {
    bool Enough = true;
    const TradeImplementation::Assets::TradeItemEntry* Entry = nullptr;
};

// What ArenaModel keeps.
struct ArenaModelNeeds {
    const IArenaDatabase& _database;
    Trade::IInventory& _inventory;
    const TradeImplementation::Assets::TradeItemDatabase& _tradeItems;
    Zelk::Storekeeper::IStackManipulator& _stacks;
    StorekeeperContext& _storekeeper;
    ::Storekeeper::PickingUp::ISafeGiveStrategy& _give;
    Zelk::Statistics::IStatistics& _statistics;
    Zelk::Analytics::IAnalytics& _analytics;
};

class ArenaModel : private Platform::Di::Keeps<ArenaModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;

    static constexpr const char* EventName = "Arena";
    static constexpr const char* LogTag = "[ArenaModel]";
    static constexpr const char* NotEnoughSpace = "Not enough space! There are a problem!";

    ArenaModel(const ArenaModelNeeds& needs, ::Shared::SharedContextProvider& shared);
    virtual ~ArenaModel() = default;

    // The level row of the player's current level. A stored level the table lacks (or a stored
    // batch it lacks) is put back to level 0 and batch None first, with one logged error.
    const ArenaLevelEntry& GetCurrentLevel();
    // The batch the next fight uses: the stored one, or the level's first when None.
    const ArenaBatch& GetCurrentBatch();
    // The current batch's token reward.
    std::int32_t GetRewardAmount();
    // The tokens a loss costs now: the punishment share of the token reward, truncated, and never
    // more than the player holds.
    std::int32_t GetPunishmentAmount();

    // The countdown of a fight started.
    void BeginBattle();
    // The win sequence ended: pays the current batch's rewards and advances the arena.
    void RewardForWinning();
    void PunishForLose();
    void PunishForSurrender();
    // Once every available level reward of a restarted arena is claimed, starts it over with no
    // rewards pending. Does not refresh the component.
    void CheckRestarted();

    // The trade-item row of the item, and whether that many of an Item-kind trade item fit into
    // the player's main inventory container (every other kind always fits). An item the trade-item
    // table lacks throws.
    ArenaRewardSpace GetItemAndCheckEnoughSpace(const Trade::TradeItemId& item, std::int32_t quantity);
    // Gives one reward: a currency or booster to the trade-item inventory, an item to the player
    // (what does not fit goes to the mailbox).
    void Claim(const TradeImplementation::Assets::TradeItemEntry& entry, std::int32_t quantity);
    // Spends the tokens of as many levels as they reach; without a level gained, the next fight at
    // this level uses the next batch of its rotation. Refreshes the component.
    void IncreaseArenaLevelIfPossible();

private:
    SharedEntity& ArenaEntity();
    std::int32_t TokensHeld() const;
    void Count(const std::string& counter, double value = 1.0);
    std::int32_t CountOf(const std::string& counter) const;
    void SendEvent(std::initializer_list<std::string> parameters);
    void TakePunishment();

    SharedContext& _shared;
    // The pairs of one space check, reused.
    std::vector<Zelk::Storekeeper::ItemAmount> _amounts;
};

} // namespace Ui::Arena
