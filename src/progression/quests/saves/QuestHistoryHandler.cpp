/*
 * Updates the shared quest history by copying its id list and handing the copy to
 * ReplaceQuestHistory, instead of editing the stored list in place. Both handlers ask HasHistory
 * first, which logs the calling method's name when there is no history.
 */
#include "progression/quests/saves/QuestHistoryHandler.h"

#include "ecs/ContextProviders.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "services/logging/D.h"

#include <string>
#include <vector>

namespace Ecs::Quests {

QuestHistoryHandler::QuestHistoryHandler(::Shared::SharedContextProvider& shared) : _shared(shared.Context()) {}

bool QuestHistoryHandler::HasHistory(const char* call) {
    if (_shared.hasQuestHistory()) return true;
    D::Error("[QuestHistoryHandler]", std::string(call) + ": there is no quest history");
    return false;
}

void QuestHistoryHandler::OnQuestAdded(QuestEntity& quest) {
    if (!HasHistory("OnQuestAdded")) return;
    std::vector<QuestId> quests = _shared.questHistory().Quests;
    quests.push_back(quest.questId().Value);
    _shared.ReplaceQuestHistory(quests);
}

void QuestHistoryHandler::OnQuestChanged(QuestEntity& /*quest*/) {
    if (!HasHistory("OnQuestChanged")) return;
    // The ids stay the same; the replacement itself is the signal. Working from a copy keeps the
    // argument independent of the component being replaced.
    const std::vector<QuestId> quests = _shared.questHistory().Quests;
    _shared.ReplaceQuestHistory(quests);
}

} // namespace Ecs::Quests
