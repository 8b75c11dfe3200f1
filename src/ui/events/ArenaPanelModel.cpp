/*
 * Fills the board's presenter from the stored arena progress, the level table and the inventory,
 * and writes claims back to the shared arena component. A showing takes pooled reward rows in
 * table order and a hiding gives them back, so OnHide has to come between two OnShow calls, or the
 * rows are appended a second time. Popup claims and OnClaim both end in ClaimLevel, which records
 * the level and updates the rows already on the board. The scratch containers are members reused
 * between calls, and are empty again when OnShow is done.
 */
#include "ui/events/ArenaPanelModel.h"

#include "core/strings/StringExtensions.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "progression/arena/ArenaModel.h"
#include "services/analytics/IAnalytics.h"
#include "ui/events/ArenaRewards.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <algorithm>

namespace Ui::Arena {

namespace {

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

ArenaPanelModel::ArenaPanelModel(const ArenaPanelModelNeeds& needs, ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()) {
    // A starting reserve and not a limit: CreateRewards may push more than thirty rows.
    _rewards.reserve(30);
}

// OnShow, OnEnter and ClaimLevel go through here, so a missing component stops them with an
// exception. IsClaimable asks the context itself, because it has to answer false instead.
SharedEntity& ArenaPanelModel::ArenaEntity() {
    SharedEntity* entity = _shared.arenaEntity();
    if (entity == nullptr) throw Platform::Exception("[ArenaPanelModel] The player has no Arena component");
    return *entity;
}

void ArenaPanelModel::OnShow() {
    SharedEntity& entity = ArenaEntity();
    // A stored level or batch the table lacks is put back first.
    const ArenaLevelEntry& entry = _model.GetCurrentLevel();
    const ArenaBatch& batch = _model.GetCurrentBatch();
    RemoveNotUnique(entity.arena().RewardsReceived);
    RemoveNotUnique(entity.arena().RewardsAvailable);
    _model.CheckRestarted();

    // Read only after CheckRestarted has run, so the message matches the state that check leaves
    // behind.
    const bool restarted = entity.arena().IsRestarted;
    _presenter.Icon.Value(entry.Npc.Value());
    _presenter.Message.Value(restarted ? std::string(RestartKey) : batch.Message);
    _presenter.Level.Value(entry.Level);
    _presenter.ArenaTokenCurrent.Value(_inventory.Count(Trade::TradeItemIdKeys::ArenaTokens));
    _presenter.ArenaTokenMaximum.Value(entry.TokensRequired);

    // The second half of the pair is a reference to _uniqueOpponentsCache and not a copy. The
    // cache must stay filled until the icons below have been copied from it.
    const auto [total, opponents] = CalculateOpponents(batch);
    _presenter.DangerLevel.Value(batch.DangerLevel);
    _presenter.OpponentsTotal.Value(total);
    _presenter.Waves.Value(static_cast<std::int32_t>(batch.Waves.size()));
    // A batch that pays no row shows no token reward.
    _presenter.ArenaTokenReward.Value(batch.Rewards.empty() ? 0 : batch.Rewards.front().Quantity);

    CreateRewards(entity.arena());

    // The shared map is refilled in place, so the pointer held by the property stays the same.
    // Fire is what tells the listeners about the new contents.
    if (const std::shared_ptr<OpponentCounts>& icons = _presenter.OpponentsIcons.Value()) {
        icons->clear();
        icons->insert(opponents.begin(), opponents.end());
        _presenter.OpponentsIcons.Fire();
    }
    _uniqueOpponentsCache.clear();

    _presenter.Restarted.Value(!entity.arena().IsRestarted);
    _analytics.Create(EventName).SetParameter(LevelParameter, entity.arena().Level).Flush();
}

// _rewards points at rows the pool owns. Once released they may be handed out again for other
// rewards, so the pointers are dropped together with the release.
void ArenaPanelModel::OnHide() {
    _pool.ReleaseAll();
    _rewards.clear();
}

void ArenaPanelModel::OnEnter() {
    SharedEntity& entity = ArenaEntity();
    if (entity.arena().IsRestarted) return;
    _shared.ReplaceArenaState(Ecs::Shared::EArenaState::WaitForPlayer);
    _windowOpener.BackWindow();
    // The wave is written straight into the component, so the reset has to come before
    // RefreshArena.
    entity.arena().Wave = 0;
    Ecs::Shared::SharedContextExtensions::RefreshArena(_shared);
}

void ArenaPanelModel::OnReward() {
    // Rows are searched in table order, so the earliest table row that is available and not picked
    // is the one offered.
    const auto first = std::find_if(_rewards.begin(), _rewards.end(), [](const ArenaRewardPresenter* reward) {
        return reward->IsAvailable.Value() && !reward->IsPicked.Value();
    });
    if (first == _rewards.end()) return;
    const ArenaRewardPresenter& reward = **first;
    // The popup keeps the level, not the row: the rows are handed out again on the next showing.
    const std::int32_t level = reward.Level.Value();
    _rewardPopup.CreatePopup(
        reward.Name.Value(), reward.Quantity.Value(), [this, level] { ClaimLevel(level); },
        // Two presses before the first popup shows open two popups of one reward: only the first
        // claim of a level gives anything.
        [this, level] { return IsClaimable(level); });
}

void ArenaPanelModel::OnClaim(const ArenaRewardPresenter& reward) { ClaimLevel(reward.Level.Value()); }

bool ArenaPanelModel::IsClaimable(std::int32_t level) {
    SharedEntity* entity = _shared.arenaEntity();
    if (entity == nullptr) return false;
    const Ecs::ArenaComponent& arena = entity->arena();
    return Contains(arena.RewardsAvailable, level) && !Contains(arena.RewardsReceived, level);
}

// LastPickup takes the size before the push: with two levels received, it becomes 2 and the new
// level lands at index 2. The level is recorded before CheckRestarted and RefreshArena run, so
// both work on the new list.
void ArenaPanelModel::ClaimLevel(std::int32_t level) {
    SharedEntity& entity = ArenaEntity();
    _presenter.LastPickup.Value(static_cast<std::int32_t>(entity.arena().RewardsReceived.size()));
    entity.arena().RewardsReceived.push_back(level);
    _model.CheckRestarted();
    Ecs::Shared::SharedContextExtensions::RefreshArena(_shared);
    RedrawRewards(ArenaEntity().arena());
}

// The argument is ignored and both numbers are read from the presenter, so a change of either the
// current or the maximum count gives the right label. With 3 and 5 the label is "3/5".
void ArenaPanelModel::OnTokensChanged(std::int32_t) {
    _presenter.ArenaTokenLabel.Value(Zelk::Extensions::StringExtensions::FormatFrom(
        TokensFormat, _presenter.ArenaTokenCurrent.Value(), _presenter.ArenaTokenMaximum.Value()));
}

// A level's state is looked up once and given to each of its reward rows. Rows are appended to
// _rewards in table order, which RedrawRewards relies on to find them again.
void ArenaPanelModel::CreateRewards(Ecs::ArenaComponent& arena) {
    RemoveNotUnique(arena.RewardsReceived);
    RemoveNotUnique(arena.RewardsAvailable);
    std::int32_t count = 0;
    std::int32_t claimable = 0;
    for (const ArenaLevelEntry& entry : _database.Levels()) {
        const bool available = Contains(arena.RewardsAvailable, entry.Level);
        const bool picked = Contains(arena.RewardsReceived, entry.Level);
        for (const ArenaReward& row : entry.Rewards) {
            ArenaRewardPresenter& reward = _pool.Retain();
            // A reused row still carries the values of an earlier showing, so all five of its
            // values are written here.
            reward.Name.Value(row.Item);
            reward.Quantity.Value(row.Quantity);
            reward.IsAvailable.Value(available);
            reward.IsPicked.Value(picked);
            reward.Level.Value(entry.Level);
            _rewards.push_back(&reward);
            ++count;
            if (available && !picked) ++claimable;
        }
    }
    _presenter.RewardsToClaim.Value(claimable);
    _presenter.RewardsTotal.Value(count);
}

// Walks the table exactly as CreateRewards does, so the running index meets the row made for the
// same reward. It retains no rows and changes only their state, not their item, quantity or level.
void ArenaPanelModel::RedrawRewards(Ecs::ArenaComponent& arena) {
    RemoveNotUnique(arena.RewardsReceived);
    RemoveNotUnique(arena.RewardsAvailable);
    std::size_t index = 0;
    for (const ArenaLevelEntry& entry : _database.Levels()) {
        const bool available = Contains(arena.RewardsAvailable, entry.Level);
        const bool picked = Contains(arena.RewardsReceived, entry.Level);
        for (std::size_t row = 0; row < entry.Rewards.size(); ++row, ++index) {
            // After OnHide there are no rows. A claim made then skips them all and still updates
            // the count, the message and the restart state below.
            if (index >= _rewards.size()) continue;
            _rewards[index]->IsPicked.Value(picked);
            _rewards[index]->IsAvailable.Value(available);
        }
    }
    // The levels whose reward is still due.
    const auto due = std::count_if(arena.RewardsAvailable.begin(), arena.RewardsAvailable.end(),
                                   [&arena](std::int32_t level) { return !Contains(arena.RewardsReceived, level); });
    _presenter.RewardsToClaim.Value(static_cast<std::int32_t>(due));
    _presenter.Message.Value(arena.IsRestarted ? std::string(RestartKey) : _model.GetCurrentBatch().Message);
    _presenter.Restarted.Value(!ArenaEntity().arena().IsRestarted);
}

// Compacts in place: kept never passes the position being read, so no unread value is overwritten.
// For 3, 1, 3, 2 the second 3 fails to insert, and the list ends as 3, 1, 2. The set is cleared at
// the end because the next call for another list shares it.
void ArenaPanelModel::RemoveNotUnique(std::vector<std::int32_t>& list) {
    std::size_t kept = 0;
    for (const std::int32_t value : list)
        if (_rewardsUnique.insert(value).second) list[kept++] = value;
    list.resize(kept);
    _rewardsUnique.clear();
}

std::pair<std::int32_t, const OpponentCounts&> ArenaPanelModel::CalculateOpponents(const ArenaBatch& batch) {
    _uniqueOpponentsCache.clear();
    std::int32_t total = 0;
    for (const ArenaWave& wave : batch.Waves)
        for (const ArenaEntrance& entrance : wave.Entrances)
            for (const ArenaEnemy& enemy : entrance.Enemies) {
                // Integer division drops the half: a range of 1 to 4 counts as 2. Two such rows of
                // one NPC add 4 to the total and 4 to that NPC's entry.
                const std::int32_t average = (enemy.Minimum + enemy.Maximum) / 2;
                total += average;
                _uniqueOpponentsCache[enemy.Npc.Value()] += average;
            }
    return {total, _uniqueOpponentsCache};
}

} // namespace Ui::Arena
