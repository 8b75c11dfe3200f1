/*
 * Filters quest changes by two flags, so progress on a viewed, unfinished quest requests no save.
 */
#include "progression/quests/saves/QuestSaver.h"

#include "ecs/Quest/QuestEntity.h"
#include "persistence/saves/ISaveBridge.h"

namespace Ecs::Quests {

void QuestSaver::OnQuestChanged(QuestEntity& quest) {
    if (quest.isComplete() || !quest.isViewed()) _saveBridge.Save(false);
}

} // namespace Ecs::Quests
