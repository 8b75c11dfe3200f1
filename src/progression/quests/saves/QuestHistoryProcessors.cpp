/*
 * Moves the quest history between the Shared context and the data service. Initialize reads the
 * record through ReadHistory, which turns an unreadable record into an empty history, and puts the
 * ids on a named entity; Save copies them back the other way. Both use the same record key.
 */
#include "progression/quests/saves/QuestHistoryProcessors.h"

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/RecordBackup.h"
#include "platform/core/Exception.h"
#include "progression/quests/saves/QuestHistorySave.h"
#include "services/logging/D.h"

#include <string>

namespace Ecs::Quests {

namespace {

QuestHistorySave ReadHistory(Zelk::DataService::IDataService& dataService) {
    // Only a data error is absorbed here; an exception of another type still reaches the caller of
    // Initialize.
    try {
        return dataService.GetObject<QuestHistorySave>(QuestHistorySave::Key, QuestHistorySave{});
    } catch (const Platform::DataException& error) {
        D::Error("[QuestHistoryLoadProcessor]", std::string("Can't read the record [") + QuestHistorySave::Key +
                                                    "], the history starts empty: " + error.what());
        ::Saves::KeepTextBackup(dataService, QuestHistorySave::Key);
        // The text is backed up before this return because the empty history becomes the live one,
        // and the next Save writes it over the same key.
        return QuestHistorySave{};
    }
}

} // namespace

QuestHistorySaveProcessor::QuestHistorySaveProcessor(const QuestHistorySaveProcessorNeeds& needs,
                                                     ::Saves::ISaveFacade& facade,
                                                     ::Shared::SharedContextProvider& shared)
    : ASaveProcess(facade), Keeps<QuestHistorySaveProcessorNeeds>(needs), _shared(shared.Context()) {}

void QuestHistorySaveProcessor::Save() {
    if (!_shared.hasQuestHistory()) return;
    QuestHistorySave save;
    save.Quests = _shared.questHistory().Quests;
    _dataService.SetObject(QuestHistorySave::Key, save);
}

QuestHistoryLoadProcessor::QuestHistoryLoadProcessor(const QuestHistoryLoadProcessorNeeds& needs,
                                                     ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()) {}

void QuestHistoryLoadProcessor::Initialize() {
    const QuestHistorySave save = ReadHistory(_dataService);
    // Looking the entity up by name keeps one holder for the history: the first scene start
    // creates it, and a later one finds it and only replaces its contents.
    SharedEntity* entity = GetEntityWithName(_shared, EntityName);
    if (entity == nullptr) entity = _shared.CreateEntity();
    // A newly created entity gets its name here, which is what lets the next lookup find it.
    entity->ReplaceName(EntityName);
    entity->ReplaceQuestHistory(save.Quests);
}

} // namespace Ecs::Quests
