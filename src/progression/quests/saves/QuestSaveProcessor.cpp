/*
 * Writes the current quests and their conditions to the data service as one record. Save collects
 * the entities with a quest id into a reused buffer, skips those that must not be stored and turns
 * the others into plain save data with MakeSave. QuestLoadProcessor reads the same record back.
 */
#include "progression/quests/saves/QuestSaveProcessor.h"

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "persistence/dataservice/IDataService.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/saves/QuestsSave.h"

#include <utility>

namespace Ecs::Quests {

QuestSaveProcessor::QuestSaveProcessor(const QuestSaveProcessorNeeds& needs, ::Saves::ISaveFacade& facade,
                                       QuestContextProvider& quests)
    : ASaveProcess(facade), Keeps<QuestSaveProcessorNeeds>(needs), _quests(quests.Context()),
      _group(quests.Context().GetGroup(QuestMatcher::QuestId())) {}

// The fields mirror those that QuestLoadProcessor restores, so a new saved field needs a line on
// both sides. Optional components are copied only when present; otherwise the field keeps its
// default.
QuestSave QuestSaveProcessor::MakeSave(QuestContext& context, const QuestEntity& quest) {
    QuestSave save;
    save.Id = quest.questId().Value.Value();
    save.IsViewed = quest.isViewed();
    save.IsComplete = quest.isComplete();
    save.IsTracked = quest.isTracked();
    save.IsAddNoticeShowed = quest.isAddNoticeShowed();
    save.IsCompleteNoticeShowed = quest.isCompleteNoticeShowed();
    save.IsAddedBlockUpdateScenes = quest.isAddedBlockUpdateLocations();
    save.NoResetComplete = quest.isNoResetComplete();
    if (quest.hasIncident()) save.IncidentId = quest.incident().Id.Value();
    save.IsVisible = quest.isVisible();
    if (quest.hasTimestamp()) save.Timestamp = quest.timestamp().Value;
    save.IsShowNotice = quest.isShowNotice();
    // The index's set is walked directly, without a copy, because nothing in this loop changes an
    // entity.
    for (const QuestEntity* condition : GetEntitiesWithConditionOwner(context, quest.questId().Value)) {
        QuestConditionSave entry;
        if (condition->hasKey()) entry.Id = condition->key().Value;
        // A condition of a kind no hook serves has no start value; it counts from 0, so 0 is stored.
        if (condition->hasStartValue()) entry.StartValue = condition->startValue().Value;
        if (condition->hasValue()) entry.Value = condition->value().Value;
        entry.IsComplete = condition->isComplete();
        entry.NoResetComplete = condition->isNoResetComplete();
        save.Conditions.push_back(std::move(entry));
    }
    return save;
}

void QuestSaveProcessor::Save() {
    _group.GetEntities(_buffer);
    // Empties the buffer on leaving the function, also when an exception is thrown, so no entity
    // pointers stay in the member between saves. The capacity remains for the next call.
    struct Clear {
        std::vector<QuestEntity*>& buffer;
        ~Clear() { buffer.clear(); }
    } clear{_buffer};
    QuestsSave save;
    save.Version = Version;
    for (const QuestEntity* quest : _buffer) {
        // A rewarded quest can still be in the group until its entity is removed, so it is left
        // out here by its flags.
        if (quest->isRewarded() || quest->isDestroyed()) continue;
        if (quest->hasQuestType() && quest->questType().Type == EQuestType::Blueprint) continue;
        save.Quests.push_back(MakeSave(_quests, *quest));
    }
    // Runs for an empty list too: when the last stored quest has been rewarded, this is what takes
    // it out of the record.
    _dataService.SetObject(QuestsSave::Key, save);
}

} // namespace Ecs::Quests
