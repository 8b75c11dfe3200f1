/*
 * Pays out complete quests and retires them. QuestAutoRewardSystem reacts to completed quests and
 * passes the ids of those with an automatic reward to Claim, which checks the quest and the
 * player, calls GiveReward, and then tells the listeners and, for NPC quests, the analytics.
 * GiveReward ends by setting Rewarded, the flag Claim tests, so a second claim of the same quest
 * returns early.
 */
#include "progression/quests/rewards/QuestRewardProcessor.h"

#include "character/entities/UmpireContextExtension.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/storage/GiveStrategies.h"
#include "items/storekeeper/ItemServices.h"
#include "persistence/saves/ISaveBridge.h"
#include "progression/quests/IQuestRewardListener.h"
#include "progression/quests/QuestContextExtensions.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/InventoryAnalytics.h"

#include <string>
#include <utility>

namespace Ecs::Quests {

using Zelk::Analytics::ECoinsAnalyticsKeys;
using Zelk::Storekeeper::EItemType;

QuestRewardProcessor::QuestRewardProcessor(const QuestRewardProcessorNeeds& needs, QuestContextProvider& quests)
    : Keeps(needs), _quests(quests.Context()) {}

void QuestRewardProcessor::Claim(const QuestId& questId) {
    QuestEntity* quest = GetEntityWithQuestId(_quests, questId);
    if (quest == nullptr || !quest->isComplete() || quest->isRewarded()) return;
    UmpireEntity* player = _umpire.playerEntity();
    // This comes before anything is given, so the quest stays complete and unrewarded and a later
    // Claim still passes the check above.
    if (player == nullptr) {
        quest->isDelayed(true);
        return;
    }
    GiveReward(*quest, *player);
    // The listeners run after GiveReward, so they see the quest already flagged Rewarded and
    // Destroyed. Destroyed is only a flag at this point: the entity is still read here and for the
    // analytics below.
    for (IQuestRewardListener* listener : _listeners) listener->OnRewardReceived(*quest);
    if (quest->hasQuestType() && quest->questType().Type == EQuestType::Npc) {
        _analytics.Create(std::string(QuestContextExtensions::GetAnalyticsType(*quest)))
            .SubEvent("Main")
            .SubEvent(questId.Value())
            .SetParameter("Progress", "Finish")
            .Flush();
    }
}

void QuestRewardProcessor::GiveReward(QuestEntity& quest, UmpireEntity& player) {
    if (quest.hasRewards()) {
        // Every item is looked up before anything is given: an unknown id (the item table's
        // error) leaves the quest unrewarded with nothing handed out, so a retry can't double it.
        std::vector<EItemType> types;
        types.reserve(quest.rewards().List.size());
        for (const auto& reward : quest.rewards().List) types.push_back(_items.Get(reward.Item).Type);
        // types[i] belongs to List[i], since both follow the order of the reward list. For a
        // booster with quantity 2 followed by an item that is neither structure nor booster, the
        // first pass adds 2 to the trade inventory and reports 2 as free, and the second goes to
        // GiveToPlayer.
        for (std::size_t i = 0; i < types.size(); ++i) {
            const auto& reward = quest.rewards().List[i];
            if (types[i] == EItemType::Structure || types[i] == EItemType::Booster) {
                _inventory.Add(Trade::TradeItemId(reward.Item.Value()), reward.Quantity);
                // Boosters are reported as free income like the currencies below; structures are
                // added without a report.
                if (types[i] == EItemType::Booster)
                    _inventoryAnalytics.AddFree(ECoinsAnalyticsKeys::QuestReward, reward.Item.Value(), reward.Quantity);
            } else {
                // False only when the bag had no room: the items went to the storage then.
                static_cast<void>(_give.GiveToPlayer(reward.Item, reward.Quantity));
            }
        }
    }
    if (quest.hasCurrencyReward()) {
        for (const Trade::Currency& currency : quest.currencyReward().List) {
            _inventory.Add(currency.ItemId, currency.Quantity);
            _inventoryAnalytics.AddFree(ECoinsAnalyticsKeys::QuestReward, currency.ItemId.Value(), currency.Quantity);
        }
    }
    if (quest.hasExperienceReward())
        Umpire::UmpireContextExtension::ApplyExperience(player, static_cast<float>(quest.experienceReward().Amount));
    // The flags must be set before the save: QuestSaveProcessor leaves out rewarded and destroyed
    // quests, so the quest drops out of the record. Saved earlier, it would be stored as complete
    // and could be claimed again after a load.
    quest.isRewarded(true);
    quest.isDestroyed(true);
    _save.Save(false);
}

// --- Automatic reward ---

QuestAutoRewardSystem::QuestAutoRewardSystem(const QuestAutoRewardSystemNeeds& needs, QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::Complete())), Keeps(needs) {}

// Complete is tested on the entity as it is now, which may differ from when it was collected. The
// id is needed by React.
bool QuestAutoRewardSystem::Filter(QuestEntity* entity) {
    return entity->hasQuestId() && entity->isAutoReward() && entity->isComplete();
}

// Claim repeats the complete and rewarded checks, so a quest that was claimed elsewhere in the
// meantime gives nothing here.
void QuestAutoRewardSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* quest : entities) _processor.Claim(quest->questId().Value);
}

} // namespace Ecs::Quests
