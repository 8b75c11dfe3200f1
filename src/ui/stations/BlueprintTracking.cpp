/*
 * Turns a blueprint and one of its entries into a quest in the shared quest context, and takes it
 * off again when the same pair is tracked twice. The quest id ties the methods together: it is
 * built from the blueprint and item ids, looked up to tell whether a pair is tracked, and split
 * again to find the statistic that crafting raises. A new quest gets one inventory condition per
 * ingredient and then a craft condition. Removal only sets flags, so a removed quest can still be
 * found in the context, and the lookups test for that.
 */
#include "ui/stations/BlueprintTracking.h"

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/QuestContextExtensions.h"
#include "services/analytics/statistics/IStatistics.h"

#include <vector>

namespace Stations::Ui {

using ::Ecs::Quests::EQuestCondition;
using ::Ecs::Quests::EQuestType;
using ::Ecs::Quests::QuestContextExtensions;
using ::Ecs::Quests::QuestId;

namespace {

// The component is tested first, because the type can only be read from a quest that has one.
bool IsBlueprintQuest(const QuestEntity& quest) {
    return quest.hasQuestType() && quest.questType().Type == EQuestType::Blueprint;
}

} // namespace

BlueprintTrackingProcessor::BlueprintTrackingProcessor(const BlueprintTrackingProcessorNeeds& needs,
                                                       ::Ecs::Quests::QuestContextProvider& quests)
    : Keeps(needs), _quests(quests.Context()) {}

QuestId BlueprintTrackingProcessor::GetQuestId(const std::string& blueprintId, const std::string& itemId) {
    // "forge" and "axe" give "forge#axe". FromQuestId cuts at the first mark, so the blueprint id
    // must hold no "#" of its own, while the item id may.
    return QuestId(blueprintId + "#" + itemId);
}

TrackingQuestParts BlueprintTrackingProcessor::FromQuestId(const QuestId& questId) {
    const std::string& id = questId.Value();
    const std::size_t mark = id.find('#');
    if (mark == std::string::npos) return {id, {}};
    // "forge#axe#2" gives "forge" and "axe#2"; a mark at the very end gives an empty item id.
    return {id.substr(0, mark), id.substr(mark + 1)};
}

std::string BlueprintTrackingProcessor::CraftedKey(const QuestId& questId) {
    // The craft operations count "Crafted." with the bare blueprint id, so that is what is watched.
    return "Crafted." + FromQuestId(questId).BlueprintId;
}

QuestEntity& BlueprintTrackingProcessor::CreateCraftCondition(QuestContext& context, const QuestEntity& quest,
                                                              const ::Zelk::Statistics::IStatistics& statistics) {
    const std::string key = CraftedKey(quest.questId().Value);
    QuestEntity& condition = *context.CreateEntity();
    // The owner is stored as the quest's id, and Track finds the conditions of an old quest
    // through it.
    condition.AddConditionOwner(quest.questId().Value);
    condition.AddValueKey(::Zelk::Statistics::EValueKey::Total);
    // With 7 crafts already counted, 7 is stored here and the amount of 1 is measured from there.
    condition.AddStartValue(statistics.GetEntry(key).Total);
    QuestContextExtensions::CreateCondition(condition, key, 1, EQuestCondition::Statistics);
    condition.isRefreshed(true);
    condition.AddLocalization(ToCraftKey);
    condition.isBaseStep(false);
    condition.isDecisiveCondition(true);
    condition.isHidden(true);
    return condition;
}

QuestEntity* BlueprintTrackingProcessor::GetCurrentTrackingBlueprint() {
    auto& group = _quests.GetGroup(
        Platform::Ecs::Matcher()
            .AllOf({QuestComponentsLookup::Tracked, QuestComponentsLookup::QuestType, QuestComponentsLookup::QuestId})
            .WithComponentNames(&QuestComponentsLookup::componentNames()));
    // The group only promises that the components are present, so the kind of quest and the
    // destroyed flag are tested here.
    for (QuestEntity* quest : group)
        if (IsBlueprintQuest(*quest) && !quest->isDestroyed() && quest->isTracked()) return quest;
    return nullptr;
}

void BlueprintTrackingProcessor::Remove(QuestEntity& quest) {
    // The entity keeps its id and type for now; clearing the tracked flag as well makes it stop
    // counting as the current quest at once.
    quest.isDestroyed(true);
    quest.isTracked(false);
}

// A second call for the tracked pair ends early. Otherwise each blueprint quest is flagged for
// removal, tracked or not, before the new one is made, which leaves one tracked blueprint at most.
QuestEntity* BlueprintTrackingProcessor::Track(const ::Blueprints::Blueprint& blueprint,
                                               const ::Blueprints::BlueprintEntry& entry) {
    const QuestId id = GetQuestId(blueprint.Id.Value(), entry.ResultItem().Value());
    if (QuestEntity* current = GetCurrentTrackingBlueprint(); current != nullptr && current->questId().Value == id) {
        Remove(*current);
        return nullptr;
    }
    // Walked as a copy: flagging changes the groups that the walk would read.
    for (QuestEntity* quest : _quests.GetGroup(QuestMatcher::QuestType()).GetEntities())
        if (IsBlueprintQuest(*quest)) Remove(*quest);
    // A quest of this id removed earlier in the frame holds the id until the quest machinery clears it;
    // it goes now with its conditions, so the new quest takes the id and counts only its own.
    if (QuestEntity* old = GetEntityWithQuestId(_quests, id)) {
        // Copied to a vector first, since destroying a condition takes it out of the owner index
        // being read.
        for (QuestEntity* condition : GetEntitiesWithConditionOwner(_quests, id).ToVector()) condition->Destroy();
        old->Destroy();
    }
    QuestEntity& quest = CreateQuest(blueprint, entry, id);
    // Tracking is set by id, so the quest has to exist by now.
    QuestContextExtensions::SetTracked(_quests, id);
    return &quest;
}

bool BlueprintTrackingProcessor::IsTracking(const ::Blueprints::Blueprint& blueprint,
                                            const ::Blueprints::BlueprintEntry& entry) {
    const QuestEntity* quest =
        GetEntityWithQuestId(_quests, GetQuestId(blueprint.Id.Value(), entry.ResultItem().Value()));
    return quest != nullptr && quest->isTracked() && !quest->isDestroyed();
}

QuestEntity& BlueprintTrackingProcessor::CreateQuest(const ::Blueprints::Blueprint& blueprint,
                                                     const ::Blueprints::BlueprintEntry& entry, const QuestId& id) {
    const ::Zelk::Storekeeper::Item& item = _items.Get(entry.ResultItem());
    const bool station = !blueprint.StationId.Value().empty();
    QuestEntity& quest = *_quests.CreateEntity();
    QuestContextExtensions::CreateQuest(quest, id, item.TypeId.Value(), EQuestType::Blueprint, {});
    quest.AddKey(entry.ResultItem().Value());
    quest.isAutoReward(true);
    // A blueprint with station "anvil" is titled by "anvil" and carries it as an additional value;
    // one with an empty station id is titled by the item's type id.
    quest.ReplaceLocalization(station ? blueprint.StationId.Value() : item.TypeId.Value());
    if (station) quest.AddAdditionalValue(blueprint.StationId.Value());

    for (const ::Blueprints::Ingredient& ingredient : entry.Ingredients) {
        QuestEntity& condition = QuestContextExtensions::CreateCondition(
            _quests, quest, ingredient.Item.Value(), ingredient.Quantity, EQuestCondition::Inventory);
        // Starts from what the player already holds: with 4 of 10 needed, the condition opens at 4
        // instead of 0.
        condition.ReplaceValue(_inventory.Count(ingredient.Item));
        condition.isRefreshed(true);
        condition.AddLocalization(ingredient.Item.Value() + ".Name");
        condition.isBaseStep(true);
    }
    // Added whatever the ingredients are, so an entry without ingredients still has this one
    // condition to meet.
    CreateCraftCondition(_quests, quest, _statistics);
    return quest;
}

} // namespace Stations::Ui
