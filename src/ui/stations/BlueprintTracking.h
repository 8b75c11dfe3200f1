#pragma once

#include "ecs/Quest/QuestFwd.h"
#include "platform/di/Injection.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/keys/QuestId.h"
#include "world/stations/model/Blueprint.h"

#include <string>

namespace Ecs::Storekeeper {
class IPlayerInventoryAndChest;
}
namespace Zelk::Statistics {
class IStatistics;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace Stations::Ui {

// Tracking a blueprint as a quest of the Blueprint kind. Callers pass the blueprint's first level.
class IBlueprintTrackingProcessor {
public:
    virtual ~IBlueprintTrackingProcessor() = default;
    // Tracks the pair, or untracks it when it is the tracked one; the new quest, or null on untracking.
    virtual QuestEntity* Track(const ::Blueprints::Blueprint& blueprint, const ::Blueprints::BlueprintEntry& entry) = 0;
    // The pair's quest exists, is tracked and is not on its way out.
    virtual bool IsTracking(const ::Blueprints::Blueprint& blueprint, const ::Blueprints::BlueprintEntry& entry) = 0;
};

// A tracking quest id taken apart.
struct TrackingQuestParts {
    std::string BlueprintId;
    std::string ItemId;
};

// What BlueprintTrackingProcessor keeps.
struct BlueprintTrackingProcessorNeeds {
    ::Zelk::Statistics::IStatistics& _statistics;
    const ::Zelk::Storekeeper::IItemsDatabase& _items;
    ::Ecs::Storekeeper::IPlayerInventoryAndChest& _inventory;
};

// One blueprint at a time becomes a quest whose conditions count its ingredients in the inventory and
// chests, and whose hidden decisive condition waits for the blueprint to be crafted.
class BlueprintTrackingProcessor final : public IBlueprintTrackingProcessor,
                                         private Platform::Di::Keeps<BlueprintTrackingProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBlueprintTrackingProcessor>;

    // The craft condition's localization key.
    static constexpr const char* ToCraftKey = "Ui.Buttons.ToCraft";

    BlueprintTrackingProcessor(const BlueprintTrackingProcessorNeeds& needs,
                               ::Ecs::Quests::QuestContextProvider& quests);

    QuestEntity* Track(const ::Blueprints::Blueprint& blueprint, const ::Blueprints::BlueprintEntry& entry) override;
    bool IsTracking(const ::Blueprints::Blueprint& blueprint, const ::Blueprints::BlueprintEntry& entry) override;

    // "{blueprint}#{item}".
    static ::Ecs::Quests::QuestId GetQuestId(const std::string& blueprintId, const std::string& itemId);
    // Split at the first "#"; an id without one is all blueprint and no item.
    static TrackingQuestParts FromQuestId(const ::Ecs::Quests::QuestId& questId);
    // The statistics key that crafting the quest's blueprint raises: "Crafted." and the blueprint id.
    static std::string CraftedKey(const ::Ecs::Quests::QuestId& questId);
    // Adds the hidden decisive condition that the quest's blueprint be crafted once more, counted from
    // the statistic's total now.
    static QuestEntity& CreateCraftCondition(QuestContext& context, const QuestEntity& quest,
                                             const ::Zelk::Statistics::IStatistics& statistics);

    // The tracked blueprint quest that is not on its way out; null when there is none.
    QuestEntity* GetCurrentTrackingBlueprint();
    // Flags the quest for the quest machinery to destroy and takes its tracking away.
    static void Remove(QuestEntity& quest);

private:
    QuestEntity& CreateQuest(const ::Blueprints::Blueprint& blueprint, const ::Blueprints::BlueprintEntry& entry,
                             const ::Ecs::Quests::QuestId& id);

    QuestContext& _quests;
};

} // namespace Stations::Ui
