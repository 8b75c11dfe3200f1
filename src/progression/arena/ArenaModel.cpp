/*
 * Applies the outcome of arena fights to the player's Arena component, token count, statistics and
 * analytics. A win pays the current batch first and then tries to raise the level, so freshly won
 * tokens count towards it; a loss or surrender takes tokens and leaves the rotation where it is.
 * The reads of level and batch go through GetCurrentLevel, which first repairs stored progress
 * that the table does not know. Counters are raised before the event that reports them, because
 * events carry the running totals.
 */
#include "progression/arena/ArenaModel.h"

#include "core/strings/StringExtensions.h"
#include "economy/store/assets/AssetDatabases.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/storage/GiveStrategies.h"
#include "platform/core/Exception.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/logging/D.h"

#include <algorithm>

namespace Ui::Arena {

namespace {

// These names are analytics parameters. Those passed to SendEvent also name a counter through
// Counter, so "Win" is stored as "Arena.Win"; changing one changes both. Tokens and Reward are
// parameters only.
const std::string Fights = "Fights";
const std::string Lose = "Lose";
const std::string Surrender = "Surrender";
const std::string Win = "Win";
const std::string Tokens = "Tokens";
const std::string Reward = "Reward";
const std::string LevelUp = "LevelUp";
const std::string Done = "Done";
const std::string Restart = "Restart";

// The statistics counter behind an "Arena" parameter of the same name.
std::string Counter(const std::string& parameter) { return "Arena." + parameter; }

// Claim raises the first by the quantity of tokens and the second by one per reward, whatever its
// quantity.
const std::string TokensReceived = "Arena.Tokens.Received";
const std::string RewardsReceived = "Arena.Rewards.Received";

} // namespace

ArenaModel::ArenaModel(const ArenaModelNeeds& needs, ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()) {
    _amounts.reserve(3);
}

// Looks the entity up on each call and throws when there is none, so callers can use the reference
// without a test.
SharedEntity& ArenaModel::ArenaEntity() {
    SharedEntity* entity = _shared.arenaEntity();
    if (entity == nullptr) throw Platform::Exception("[ArenaModel] The player has no Arena component");
    return *entity;
}

const ArenaLevelEntry& ArenaModel::GetCurrentLevel() {
    SharedEntity& entity = ArenaEntity();
    const Ecs::ArenaComponent& arena = entity.arena();
    // The progress comes from the save, and the table may have shrunk since it was written: what
    // it no longer has starts over rather than failing every fight and every look at the board.
    const bool knownLevel = _database.HasLevel(arena.Level);
    const bool knownBatch = arena.CurrentBatch == ArenaBatchId::None() || _database.HasBatch(arena.CurrentBatch);
    // Either fault resets the batch and the wave, but the level is kept if the table has it: a
    // stored level 5 with a vanished batch stays at 5 with batch None.
    if (!knownLevel || !knownBatch) {
        D::Error(LogTag, "The stored arena level", arena.Level, "and batch", arena.CurrentBatch.Value(),
                 "are not in the arena table; read as level", knownLevel ? arena.Level : 0, "and batch None");
        // Copied before ReplaceArena because arena refers to the component being replaced. Pending
        // and received level rewards and the restart flag carry over unchanged.
        const std::int32_t level = knownLevel ? arena.Level : 0;
        const std::vector<std::int32_t> available = arena.RewardsAvailable;
        const std::vector<std::int32_t> received = arena.RewardsReceived;
        // A fight of the old batch starts over from its first wave.
        entity.ReplaceArena(level, ArenaBatchId::None(), 0, available, received, arena.IsRestarted);
    }
    // Reads the level through the entity again, since arena may no longer refer to the current
    // component.
    return _database.GetLevel(entity.arena().Level);
}

const ArenaBatch& ArenaModel::GetCurrentBatch() {
    // Comes before the stored batch is read, so that an unknown id has already become None and
    // GetBatch is not asked for it.
    const ArenaLevelEntry& level = GetCurrentLevel();
    const ArenaBatchId& current = ArenaEntity().arena().CurrentBatch;
    if (current == ArenaBatchId::None()) {
        if (level.Batches.empty())
            throw Platform::Exception("[ArenaModel] The arena level " + std::to_string(level.Level) + " has no batch");
        // The fallback is only returned; the component keeps None.
        return _database.GetBatch(level.Batches.front());
    }
    return _database.GetBatch(current);
}

std::int32_t ArenaModel::GetRewardAmount() { return GetCurrentBatch().CountArenaTokens(); }

std::int32_t ArenaModel::GetPunishmentAmount() {
    const std::int32_t reward = GetCurrentBatch().CountArenaTokens();
    // The cast cuts the fraction off: a share of 0.5 of 5 tokens is 2.5 and costs 2, or 1 if the
    // player holds just 1.
    const auto share = static_cast<std::int32_t>(_database.PunishmentPercent() * static_cast<float>(reward));
    // A count below zero (the inventory does not clamp) takes nothing rather than giving tokens.
    return std::max(0, std::min(TokensHeld(), share));
}

void ArenaModel::BeginBattle() {
    Count(Counter(Fights));
    SendEvent({Fights});
}

void ArenaModel::RewardForWinning() {
    // Taken before the level is raised, which moves CurrentBatch on; the event at the end must
    // report the tokens of the batch that was won.
    const ArenaBatch& batch = GetCurrentBatch();
    for (const ArenaReward& reward : batch.Rewards) {
        const ArenaRewardSpace space = GetItemAndCheckEnoughSpace(reward.Item, reward.Quantity);
        // Lack of space is logged and does not stop the payment. Entry needs no test, as an
        // unknown item has thrown by then.
        if (!space.Enough) D::Error(LogTag, NotEnoughSpace);
        Claim(*space.Entry, reward.Quantity);
    }
    IncreaseArenaLevelIfPossible();
    Count(Counter(Win));
    _analytics.Create(EventName)
        .SetParameter(Win, CountOf(Counter(Win)))
        .SetParameter(Tokens, batch.CountArenaTokens())
        .Flush();
}

void ArenaModel::PunishForLose() {
    Count(Counter(Lose));
    SendEvent({Lose});
    TakePunishment();
}

void ArenaModel::PunishForSurrender() {
    // A surrender is also a loss, so the Lose counter includes surrenders and the event carries
    // both totals.
    Count(Counter(Lose));
    Count(Counter(Surrender));
    SendEvent({Lose, Surrender});
    TakePunishment();
}

void ArenaModel::CheckRestarted() {
    Ecs::ArenaComponent& arena = ArenaEntity().arena();
    if (!arena.IsRestarted) return;
    // Compares lengths only: with three rewards available and two received the restart stays
    // pending, with three received both lists are emptied. This relies on one received entry per
    // claimed reward.
    if (arena.RewardsAvailable.size() != arena.RewardsReceived.size()) return;
    arena.IsRestarted = false;
    arena.RewardsAvailable.clear();
    arena.RewardsReceived.clear();
    Count(Counter(Restart));
    SendEvent({Restart});
}

ArenaRewardSpace ArenaModel::GetItemAndCheckEnoughSpace(const Trade::TradeItemId& item, std::int32_t quantity) {
    ArenaRewardSpace answer;
    answer.Entry = _tradeItems[item];
    if (answer.Entry == nullptr) throw Platform::Exception("[ArenaModel] No trade item \"" + item.Value() + "\"");
    // Other kinds take no container space, so they return with the default Enough of true.
    if (answer.Entry->Type != Trade::ETradeItemType::Item) return answer;
    StorekeeperEntity* container = Ecs::Storekeeper::StorekeeperContextExtension::FindContainerByType(
        _storekeeper, Ecs::Storekeeper::EContainerType::Compound);
    _amounts.emplace_back(Zelk::Storekeeper::ItemId(item.Value()), quantity);
    // A missing container counts as no space. The list holds this one pair, so each reward is
    // measured on its own, and it must be cleared afterwards or the next check would include it.
    answer.Enough = container != nullptr && _stacks.IsEnoughSpace(container->container().Id, _amounts);
    _amounts.clear();
    return answer;
}

void ArenaModel::Claim(const TradeImplementation::Assets::TradeItemEntry& entry, std::int32_t quantity) {
    if (entry.Id == Trade::TradeItemIdKeys::ArenaTokens)
        Count(TokensReceived, quantity);
    else
        Count(RewardsReceived);
    // Only rewards of the Item kind reach the give and the Reward event below; tokens and other
    // kinds end with the inventory entry.
    if (entry.Type != Trade::ETradeItemType::Item) {
        _inventory.Add(entry.Id, quantity);
        return;
    }
    // What does not fit goes to the mailbox; the give's answer only says where it went.
    static_cast<void>(_give.GiveToPlayer(Zelk::Storekeeper::ItemId(entry.Id.Value()), quantity));
    _analytics.Create(EventName)
        .SetParameter(Reward, Zelk::Extensions::StringExtensions::FormatFrom("{0}_{1}", entry.Id.Value(), quantity))
        .Flush();
}

// Spends tokens level by level. With 12 held and levels 0, 1 and 2 asking 5, 4 and 10, it pays 5
// and 4, stops at level 2 with 3 left, and adds 0 and 1 to RewardsAvailable.
void ArenaModel::IncreaseArenaLevelIfPossible() {
    const ArenaLevelEntry* entry = &GetCurrentLevel();
    SharedEntity& entity = ArenaEntity();
    bool leveled = false;
    // The table holds every level at one token or more; a hand-built one without would never end.
    while (entry->TokensRequired >= 1 && TokensHeld() >= entry->TokensRequired) {
        _inventory.Remove(Trade::TradeItemIdKeys::ArenaTokens, entry->TokensRequired);
        const ArenaLevelEntry& next = _database.GetLevelAfter(entity.arena().Level);
        Ecs::ArenaComponent& arena = entity.arena();
        // The rotation wrapped round: the last level was completed. With one level, that level
        // is its own successor.
        if (next.Level <= arena.Level) {
            Count(Counter(Done));
            SendEvent({Done});
            arena.IsRestarted = true;
            // Tokens left after the last level are dropped, which also ends the loop, as a further
            // level asks for at least one. It keeps a table with a single level from completing
            // itself again and again.
            _inventory.Set(Trade::TradeItemIdKeys::ArenaTokens, 0);
        }
        arena.Level = next.Level;
        arena.Wave = 0;
        arena.CurrentBatch = next.Batches.empty() ? ArenaBatchId::None() : next.Batches.front();
        // Records the level just left, so it has to come before entry moves on to the next row.
        arena.RewardsAvailable.push_back(entry->Level);
        Count(Counter(LevelUp));
        SendEvent({LevelUp});
        entry = &next;
        leveled = true;
    }
    if (!leveled) {
        // A gained level starts at its own first batch, so the rotation moves on only when no
        // level was gained.
        Ecs::ArenaComponent& arena = entity.arena();
        arena.CurrentBatch = entry->GetNextBatch(arena.CurrentBatch);
    }
    // The component was changed in place through references, so the refresh comes once, after the
    // last change on either path.
    Ecs::Shared::SharedContextExtensions::RefreshArena(_shared);
}

void ArenaModel::TakePunishment() {
    const std::int32_t amount = GetPunishmentAmount();
    // A punishment of zero leaves the inventory untouched.
    if (amount != 0) _inventory.Remove(Trade::TradeItemIdKeys::ArenaTokens, amount);
}

std::int32_t ArenaModel::TokensHeld() const { return _inventory.Count(Trade::TradeItemIdKeys::ArenaTokens); }

void ArenaModel::Count(const std::string& counter, double value) { _statistics.IncrementValue(counter, value); }

std::int32_t ArenaModel::CountOf(const std::string& counter) const { return _statistics.GetEntry(counter).Count; }

// Each parameter takes its value from the counter of the same name, so callers raise the counters
// first; otherwise the event would show the total before this fight.
void ArenaModel::SendEvent(std::initializer_list<std::string> parameters) {
    Zelk::Analytics::IAnalytics& event = _analytics.Create(EventName);
    for (const std::string& parameter : parameters) event.SetParameter(parameter, CountOf(Counter(parameter)));
    event.Flush();
}

} // namespace Ui::Arena
