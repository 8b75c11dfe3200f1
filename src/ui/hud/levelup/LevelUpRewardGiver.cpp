/*
 * Answers a level-up by refilling the player's character, then paying out the reward row for its
 * level. The steps run in a fixed order: top-ups, items, coins, analytics, save.
 */
#include "ui/hud/levelup/LevelUpRewardGiver.h"

#include "character/Character.h"
#include "character/entities/UmpireContextExtension.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/storage/GiveStrategies.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/core/Exception.h"
#include "services/analytics/InventoryAnalytics.h"

namespace Ui::Hud {

// The level passed in is ignored; the row is chosen by the level on the character's sheet, which
// must already be raised when this is called.
void LevelUpRewardGiver::OnLevelUp(std::int32_t) {
    UmpireEntity* player = _umpire.playerEntity();
    if (player == nullptr || !player->hasCharacter() || player->character().Reference == nullptr) return;
    namespace Extension = Ecs::Umpire::UmpireContextExtension;
    // Copied: the top-ups replace the sheet's components.
    const Ecs::Umpire::Character sheet = *player->character().Reference;
    Extension::ApplyHealth(*player, sheet.HealthMaximum);
    Extension::ApplyThirst(*player, 100.0f);
    Extension::ApplyHunger(*player, 100.0f);
    Extension::ApplyStamina(*player, sheet.StaminaMaximum);
    Extension::ApplyPsyche(*player, sheet.Psyche);

    // The lookup follows the top-ups, so those are already applied if a missing entry throws; no
    // item or coin has been given by then.
    const Ecs::Umpire::LevelUpRewardsTypes::Entry* entry = _rewards.Get("Player");
    if (entry == nullptr)
        throw Platform::Exception("[LevelUpRewardGiver] The level-up rewards have no \"Player\" entry");
    const Ecs::Umpire::LevelUpRewardEntry& rewards = entry->GetRewards(sheet.Level);
    // False only when the bag had no room: the items went to the storage then.
    for (const auto& item : rewards.Items) static_cast<void>(_give.GiveToPlayer(item.Item, item.Quantity));
    _inventory.Add(Trade::TradeItemIdKeys::Coins, rewards.Coins);
    // Reports the same amount that was just added to the inventory, so the two lines must stay in
    // step.
    _analytics.AddFree(Zelk::Analytics::ECoinsAnalyticsKeys::LvlUp, std::string(Trade::TradeItemIdKeys::CoinsId),
                       rewards.Coins);
    // Comes last so that the request follows the top-ups, the items and the coins.
    _save.Save(false);
}

} // namespace Ui::Hud
