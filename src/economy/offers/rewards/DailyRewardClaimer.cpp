/*
 * Pays out the calendar's current day, then moves the shared state on. The old day and coins are
 * read first, GiveRewardHandler hands out the row, and only then are the next day, the kept coins
 * and the next timestamp written, reported and saved. The structure's clock is set last, from the
 * same timestamp.
 */
#include "economy/offers/rewards/DailyRewardClaimer.h"

#include "economy/offers/analytics/IDailyRewardAnalytics.h"
#include "economy/offers/rewards/GiveRewardHandler.h"
#include "economy/store/assets/DailyRewardDatabase.h"
#include "economy/store/keys/ISubscriptionProvider.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "services/logging/D.h"
#include "ui/hud/startup/StartupWindows.h"

#include <cstdint>
#include <limits>

namespace DailyRewards {

namespace {

constexpr std::int64_t Most = std::numeric_limits<std::int32_t>::max();

// Takes sums made in 64 bits, so adding cannot overflow before the clamp: 2147483647 + 50 comes
// back as 2147483647.
std::int32_t Clamped(std::int64_t value) {
    if (value > Most) return static_cast<std::int32_t>(Most);
    if (value < -Most) return static_cast<std::int32_t>(-Most);
    return static_cast<std::int32_t>(value);
}

} // namespace

void DailyRewardClaimer::Claim(float multiplier) {
    SharedContext& shared = _shared.Context();
    if (!shared.hasDailyReward()) {
        D::Error("[DailyRewardClaimer]", "There is no daily reward state to claim");
        return;
    }
    const std::int32_t day = shared.dailyReward().Day;
    const std::int32_t coins = shared.dailyReward().Coins;
    // None for a day the calendar lacks; the table has logged it.
    const Ui::Offers::Database::DailyReward* reward = _database.GetReward(day);
    const std::int32_t rowCoins = reward != nullptr ? reward->Coins : 0;
    const bool subscribed = _subscriptions.HasAnySubscription();
    // With 30 coins held and 20 in the row, a subscriber is paid 50 now; anyone else gets 0 here
    // and carries the 50 in kept.
    const std::int32_t bonus = subscribed ? Clamped(std::int64_t{coins} + rowCoins) : 0;

    if (reward != nullptr) {
        // Given before the state moves on: if this throws, the day and its coins stay as they
        // were.
        _give.GiveReward(*reward, multiplier, bonus);
    } else if (bonus >= 1) {
        // The subscriber's bonus is still paid out: it is the state's, not the missing row's.
        Ui::Offers::Database::DailyReward coinsOnly;
        coinsOnly.Id = day;
        coinsOnly.Item = Trade::ItemIdKeys::Coins;
        _give.GiveReward(coinsOnly, multiplier, bonus);
    }

    const std::int32_t rows = _database.AvailableRewardsAmount();
    const std::int64_t following = std::int64_t{day} + 1;
    // With 7 rows, day 5 leads to 6 and day 6 wraps to 0; a stored day 9 leads to 10 % 7 = 3. An
    // empty calendar just counts on, which also avoids a remainder by zero.
    const std::int32_t next = rows == 0 ? Clamped(following) : static_cast<std::int32_t>(following % rows);
    // Starts again from 0 when the calendar wraps, and for a subscriber, who has just been paid
    // the sum.
    const std::int32_t kept = next != 0 && !subscribed ? Clamped(std::int64_t{coins} + rowCoins) : 0;

    const std::int64_t timestamp = _helper.NextTimestamp();
    shared.ReplaceDailyReward(static_cast<double>(timestamp), next, kept);
    if (reward != nullptr) _analytics.Send(*reward, subscribed);
    _save.Save(false);
    // Without such a structure only the clock is skipped; the claim is already saved.
    if (StructureEntity* structure = _structure.dailyRewardEntity()) {
        structure->ReplaceTimestamp(static_cast<double>(timestamp));
        structure->isClock(true);
    }
}

} // namespace DailyRewards
