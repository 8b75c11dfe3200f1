/*
 * Rebuilds the saved quests in the quest context. Load reads the record and hands each entry to
 * Restore, which creates the quest through the factory, finds the new entity by its id and sets
 * the saved state on it; RestoreConditions then does the same for its conditions, matched by key.
 * Creation has to come first, because the saved state is laid over entities that already exist.
 */
#include "progression/quests/saves/QuestLoadProcessor.h"

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/RecordBackup.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/IQuestFactory.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestsDatabase.h"
#include "progression/quests/saves/QuestsSave.h"
#include "services/logging/D.h"

#include <string>

namespace Ecs::Quests {

QuestLoadProcessor::QuestLoadProcessor(const QuestLoadProcessorNeeds& needs, QuestContextProvider& quests)
    : Keeps(needs), _quests(quests.Context()) {}

void QuestLoadProcessor::Load() {
    if (!_dataService.Has(QuestsSave::Key)) return;
    QuestsSave save;
    try {
        save = _dataService.GetObject<QuestsSave>(QuestsSave::Key, QuestsSave{});
    } catch (const Platform::DataException& error) {
        D::Error("[QuestLoadProcessor]", std::string("Can't read the record [") + QuestsSave::Key +
                                             "], no quests are restored: " + error.what());
        ::Saves::KeepTextBackup(_dataService, QuestsSave::Key);
        return;
    }
    for (const QuestSave& quest : save.Quests) Restore(quest);
}

void QuestLoadProcessor::Restore(const QuestSave& save) {
    const QuestId id(save.Id);
    // Quests dropped from the table disappear with their saved conditions.
    const Quest* row = _database.Find(id);
    if (row == nullptr) return;
    // Only the id and the tracked flag travel through the entry; the rest of the saved state is
    // set on the entity below.
    _factory.ForceCreate(CreateQuestEntry(row->Id, save.IsTracked));
    // The created entity is fetched through the id index, and null means there is nothing to put
    // the state on.
    QuestEntity* quest = GetEntityWithQuestId(_quests, row->Id);
    if (quest == nullptr) return;

    quest->isComplete(save.IsComplete);
    quest->isNoResetComplete(save.NoResetComplete);
    quest->isAddNoticeShowed(save.IsAddNoticeShowed);
    quest->isCompleteNoticeShowed(save.IsCompleteNoticeShowed);
    quest->isVisible(save.IsVisible);
    // A timestamp of 0 or less counts as not stored, so the entity keeps whatever creation gave
    // it.
    if (save.Timestamp > 0) quest->ReplaceTimestamp(save.Timestamp);
    if (quest->isComplete()) {
        // QuestSaveProcessor::MakeSave does not store progress, so a complete quest gets its 1
        // here, while an incomplete one keeps the progress it was created with.
        quest->ReplaceProgress(1);
        // A restored complete quest does not chain again: its next quests were made when it completed.
        if (quest->hasNextQuest()) quest->RemoveNextQuest();
    }
    // MakeSave fills this id only for a quest that has an incident, so an empty one means there is
    // none to restore.
    if (!save.IncidentId.empty()) quest->ReplaceIncident(::Ecs::Incidents::IncidentId(save.IncidentId));
    quest->isViewed(save.IsViewed);
    quest->isAddedBlockUpdateLocations(save.IsAddedBlockUpdateScenes);
    quest->isShowNotice(save.IsShowNotice);
    // A restored quest was already known to the player's save, so it is not new, whatever creation
    // set.
    quest->isNew(false);
    RestoreConditions(*quest, save.Conditions);
}

// Starts from the conditions that exist now, not from the saved ones. If a row has gained a
// condition since the save, that one stays as created; if it has lost one, the saved entry matches
// nothing and is ignored.
void QuestLoadProcessor::RestoreConditions(const QuestEntity& quest, const std::vector<QuestConditionSave>& saved) {
    // Walked as a copy: the index's own set is held only while nothing changes it.
    for (QuestEntity* condition : GetEntitiesWithConditionOwner(_quests, quest.questId().Value).ToVector()) {
        if (!condition->hasKey()) continue;
        // Every saved entry of the key is applied in order, so the later one wins.
        for (const QuestConditionSave& entry : saved) {
            if (entry.Id != condition->key().Value) continue;
            condition->isComplete(entry.IsComplete);
            condition->isNoResetComplete(entry.NoResetComplete);
            if (condition->isComplete()) condition->ReplaceProgress(1);
            condition->ReplaceStartValue(entry.StartValue);
            condition->ReplaceValue(entry.Value);
            // Set only on conditions that took over a saved entry.
            condition->isRefreshed(true);
        }
    }
}

} // namespace Ecs::Quests
