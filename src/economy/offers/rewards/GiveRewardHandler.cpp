#include "economy/offers/rewards/GiveRewardHandler.h"

#include "creatures/GameContextExtensions.h"
#include "creatures/keys/EMessageType.h"
#include "economy/store/assets/RewardTables.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "items/entities/storage/GiveStrategies.h"
#include "items/entities/storage/IStorage.h"
#include "items/storekeeper/Item.h"
#include "items/storekeeper/ItemServices.h"
#include "ui/hud/ActionLogMessageBuilder.h"

#include <cmath>
#include <limits>

namespace DailyRewards {

namespace {

constexpr std::int64_t Most = std::numeric_limits<std::int32_t>::max();

// An amount and a bonus that pass what a count holds give the most it holds.
std::int32_t Sum(std::int32_t amount, std::int32_t coins) {
    const std::int64_t sum = std::int64_t{amount} + coins;
    return static_cast<std::int32_t>(sum > Most ? Most : sum);
}

// The amount times the multiplier, rounded up; a product no count holds (or none at all) is
// clamped to what one holds.
std::int32_t Quantity(std::int32_t amount, float multiplier) {
    const double product = std::ceil(static_cast<double>(static_cast<float>(amount) * multiplier));
    if (std::isnan(product) || product <= 0.0) return 0;
    return product >= static_cast<double>(Most) ? static_cast<std::int32_t>(Most) : static_cast<std::int32_t>(product);
}

} // namespace

void GiveRewardHandler::GiveReward(const Ui::Offers::Database::DailyReward& reward, float multiplier,
                                   std::int32_t coins) {
    if (reward.Item == Trade::ItemIdKeys::Coins) {
        _inventory.Add(Trade::TradeItemIdKeys::Coins, Sum(reward.Amount, coins));
        return;
    }
    const std::int32_t quantity = Quantity(reward.Amount, multiplier);
    const Zelk::Storekeeper::EItemType type = _items.Get(reward.Item).Type;
    if (coins >= 1) _inventory.Add(Trade::TradeItemIdKeys::Coins, coins);

    using Ecs::Games::EMessageType;
    GameEntity* player = _game.playerEntity();
    EMessageType kind = EMessageType::Reward;
    if (type == Zelk::Storekeeper::EItemType::Booster) {
        _storage.Add(reward.Item, quantity);
    } else if (player == nullptr || !player->hasId()) {
        // No one to hand it to: the mailbox keeps it rather than losing it.
        _storage.Add(reward.Item, quantity);
        return;
    } else if (_give.Give(player->id().Value, reward.Item, quantity)) {
        kind = EMessageType::FreeLoot;
    } else {
        Ecs::Games::GameContextExtensions::Speak(*player, EMessageType::Info, SentToStorageKey, false, SpeakDuration);
    }
    if (player != nullptr) _log.CreatePickupLog(*player, reward.Item, quantity, kind);
}

} // namespace DailyRewards
