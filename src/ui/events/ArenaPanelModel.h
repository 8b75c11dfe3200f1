#pragma once

// What the arena keeper's board does: draws the player's arena progress and the next batch on every
// showing, lists every level reward with its state, claims the first claimable reward through its
// popup, and starts a fight.

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/components/Ecs/ArenaComponent.h"
#include "platform/di/Injection.h"
#include "progression/arena/IArenaDatabase.h"
#include "ui/events/ArenaPresenters.h"

#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Trade {
class IInventory;
}
namespace Zelk::Analytics {
class IAnalytics;
}

namespace Ui::Arena {

class ArenaModel;
class ArenaRewardPresenterPool;
class ArenaRewardWithItemProcessor;

// What ArenaPanelModel keeps.
struct ArenaPanelModelNeeds {
    ArenaPanelPresenter& _presenter;
    const IArenaDatabase& _database;
    Trade::IInventory& _inventory;
    ArenaRewardPresenterPool& _pool;
    ArenaRewardWithItemProcessor& _rewardPopup;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    Zelk::Analytics::IAnalytics& _analytics;
    ArenaModel& _model;
};

class ArenaPanelModel final : private Platform::Di::Keeps<ArenaPanelModelNeeds> {
public:
    static constexpr const char* RestartKey = "Ui.Arena.Restart";
    static constexpr const char* TokensFormat = "{0}/{1}";
    static constexpr const char* EventName = "Arena";
    static constexpr const char* LevelParameter = "Level";

    using Injection = Platform::Di::Interfaces<>;

    ArenaPanelModel(const ArenaPanelModelNeeds& needs, ::Shared::SharedContextProvider& shared);

    void OnShow();
    void OnHide();
    // Starts a fight, unless the arena is restarting.
    void OnEnter();
    // Offers the first claimable reward's popup; nothing when none is claimable.
    void OnReward();
    // The reward of the presenter's level was claimed: every row of that level counts as received.
    void OnClaim(const ArenaRewardPresenter& reward);
    void OnTokensChanged(std::int32_t value);
    void CreateRewards(Ecs::ArenaComponent& arena);
    void RedrawRewards(Ecs::ArenaComponent& arena);
    // Keeps the first copy of each value, in order.
    void RemoveNotUnique(std::vector<std::int32_t>& list);
    // Each enemy row counts the truncated mean of its range: the total and the count per NPC id.
    std::pair<std::int32_t, const OpponentCounts&> CalculateOpponents(const ArenaBatch& batch);

    // The rows now shown, in table order.
    const std::vector<ArenaRewardPresenter*>& Rewards() const { return _rewards; }

private:
    SharedEntity& ArenaEntity();
    // The level's reward is completed and not yet received.
    bool IsClaimable(std::int32_t level);
    void ClaimLevel(std::int32_t level);

    SharedContext& _shared;
    std::vector<ArenaRewardPresenter*> _rewards;
    std::unordered_set<std::int32_t> _rewardsUnique;
    OpponentCounts _uniqueOpponentsCache;
};

} // namespace Ui::Arena
