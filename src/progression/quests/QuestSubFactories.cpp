/*
 * Turns a quest's data row into entities and components, in steps that each handle one aspect:
 * conditions, rewards and the radio extras. The post step works on the whole group of tracked
 * quests instead of a single row, and shares nothing with the others but the quest entities.
 */
#include "progression/quests/QuestSubFactories.h"

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestContextExtensions.h"
#include "progression/quests/QuestPooledList.h"

#include <algorithm>
#include <string>

namespace Ecs::Quests {

void ConditionsQuestSubFactory::Build(QuestEntity&, const Quest& row) {
    for (const QuestCondition& condition : row.Conditions) {
        QuestEntity& entity = *_context.CreateEntity();
        // The owner id ties the condition to its quest, and it is set before the processor runs so
        // the processor can already read it.
        entity.AddConditionOwner(row.Id);
        _processor.CreateCondition(entity, condition);
    }
}

void RewardsQuestSubFactory::Build(QuestEntity& quest, const Quest& row) {
    std::vector<::Blueprints::Ingredient> items;
    std::vector<::Trade::Currency> currencies;
    for (const ::Blueprints::Ingredient& reward : row.Rewards) {
        const std::string& id = reward.Item.Value();
        // Matches the word anywhere in the id and is tested first, while experience needs the
        // exact id.
        if (id.find("Currency") != std::string::npos) {
            currencies.push_back({::Trade::TradeItemId(id), reward.Quantity});
        } else if (id == "Experience") {
            // Added straight away, not summed, so a row may hold one experience reward at most;
            // ReadQuest in the database refuses a second.
            quest.AddExperienceReward(reward.Quantity);
        } else {
            items.push_back(reward);
        }
    }
    // Empty lists add no component, so a quest has one of these only when there is something in
    // it.
    if (!items.empty()) quest.AddRewards(items);
    if (!currencies.empty()) quest.AddCurrencyReward(currencies);
}

// Reads the type component, so the quest must have its type before this is asked.
bool RadioQuestSubFactory::Accepts(QuestEntity& quest) { return quest.questType().Type == EQuestType::Radio; }

void RadioQuestSubFactory::Build(QuestEntity& quest, const Quest& row) {
    quest.isRadio(true);
    const bool consumes = std::any_of(row.Conditions.begin(), row.Conditions.end(), [](const QuestCondition& c) {
        return c.Type == EQuestCondition::ConsumeFromInventory;
    });
    // A radio quest that consumes nothing gets the flag alone.
    if (!consumes) return;
    // The player hands the resources over at the base's radio station.
    QuestEntity& donate =
        QuestContextExtensions::CreateCondition(_context, quest, DonateKey, 1, EQuestCondition::DonateResources);
    donate.isBaseStep(true);
    donate.isHidden(true);
    donate.AddStartValue(0);
    donate.AddDestinationAddress(::Plan::LocationId(std::string("Location.Base")), "Station.Radio",
                                 ::Ecs::Shared::EAddressType::Structure);
}

EnsureThatThereOnlyOneTrackedQuestPostFactory::EnsureThatThereOnlyOneTrackedQuestPostFactory(QuestContext& context)
    : _group(context.GetGroup(Platform::Ecs::Matcher().AllOf(
          {QuestComponentsLookup::Tracked, QuestComponentsLookup::QuestId, QuestComponentsLookup::QuestType}))) {
    _hasAlready.reserve(6);
}

void EnsureThatThereOnlyOneTrackedQuestPostFactory::Build() {
    // Clearing Tracked takes a quest out of the group, so the walk goes over a copy.
    QuestPooledList::Scope quests(QuestPooledList::Spawn());
    // Clears the kinds on every way out, an exception included, so one run's kinds never count
    // against the next; the reserved capacity stays.
    struct Clear {
        std::vector<EQuestType>& kinds;
        ~Clear() { kinds.clear(); }
    } clear{_hasAlready};
    _group.GetEntities(quests.List());
    for (QuestEntity* quest : quests.List()) {
        // Skipped quests do not claim their kind. With A complete and B and C open, all tracked
        // and of one type, A is passed over, B claims the type and C loses Tracked.
        if (quest->isDestroyed() || quest->questType().IsBlueprint() || quest->isComplete()) continue;
        const EQuestType type = quest->questType().Type;
        if (std::find(_hasAlready.begin(), _hasAlready.end(), type) != _hasAlready.end()) {
            quest->isTracked(false);
        } else {
            _hasAlready.push_back(type);
        }
    }
}

} // namespace Ecs::Quests
