#pragma once

// Giving a complete quest its reward, once: items to the player's character, structures, boosters
// and currencies to the trade inventory, experience to the character sheet; then the reward
// listeners, the finish analytics of NPC quests, and the quest goes.

#include "ecs/Quest/QuestContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/QuestEvaluationSystems.h"
#include "progression/quests/keys/QuestId.h"

#include <vector>

namespace Saves {
class ISaveBridge;
}
namespace Storekeeper::PickingUp {
class NotifyGiveProcessorProxy;
}
namespace Trade {
class IInventory;
}
namespace Zelk::Analytics {
class IAnalytics;
class InventoryAnalytics;
} // namespace Zelk::Analytics
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace Ecs::Quests {

class IQuestRewardListener;

// What QuestRewardProcessor keeps.
struct QuestRewardProcessorNeeds {
    Zelk::Analytics::InventoryAnalytics& _inventoryAnalytics;
    UmpireContext& _umpire;
    Zelk::Analytics::IAnalytics& _analytics;
    const Zelk::Storekeeper::IItemsDatabase& _items;
    Saves::ISaveBridge& _save;
    Trade::IInventory& _inventory;
    ::Storekeeper::PickingUp::NotifyGiveProcessorProxy& _give;
    std::vector<IQuestRewardListener*> _listeners;
};

class QuestRewardProcessor : private Platform::Di::Keeps<QuestRewardProcessorNeeds> {
public:
    QuestRewardProcessor(const QuestRewardProcessorNeeds& needs, QuestContextProvider& quests);

    // Nothing for an unknown quest, one not complete or one rewarded already. Without the player's
    // character the quest only gets Delayed, and is claimed again once the character exists.
    void Claim(const QuestId& questId);

private:
    void GiveReward(QuestEntity& quest, UmpireEntity& player);

    QuestContext& _quests;
};

// What QuestAutoRewardSystem keeps.
struct QuestAutoRewardSystemNeeds {
    QuestRewardProcessor& _processor;
};

// Claims the reward of a quest marked for an automatic reward as soon as it is complete.
class QuestAutoRewardSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                    private Platform::Di::Keeps<QuestAutoRewardSystemNeeds> {
public:
    QuestAutoRewardSystem(const QuestAutoRewardSystemNeeds& needs, QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

} // namespace Ecs::Quests
