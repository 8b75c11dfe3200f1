/*
 * Turns quest requests into entities, either queued and built as a batch in Execute or built at
 * once through ForceCreate. Both ways go through Build, which refuses unknown or existing ids, and
 * then PostBuild, which lets the post-factories look at the finished quests.
 */
#include "progression/quests/QuestFactory.h"

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "progression/quests/QuestContextExtensions.h"
#include "progression/quests/QuestsDatabase.h"
#include "services/logging/D.h"

#include <utility>

namespace Ecs::Quests {

void QuestFactory::Create(const CreateQuestEntry& entry) { _queue.push_back(entry); }

void QuestFactory::ForceCreate(const CreateQuestEntry& entry) {
    // Built before the call returns, ahead of anything still queued; a refused request skips the
    // post-factories.
    if (Build(entry)) PostBuild();
}

void QuestFactory::Execute() {
    if (_queue.empty()) return;
    // _batch is empty here, so the swap leaves an empty queue. A sub-factory that calls Create
    // then grows _queue and not the vector being walked.
    _batch.swap(_queue);
    struct Clear {
        // Without this, a throw would leave old entries in _batch, and the next swap would put
        // them back in the queue.
        std::vector<CreateQuestEntry>& batch;
        ~Clear() { batch.clear(); }
    } clear{_batch};
    // A refused entry is logged by Build and made nothing; the others still post-build.
    for (const CreateQuestEntry& entry : _batch) (void)Build(entry);
    PostBuild();
}

bool QuestFactory::Build(const CreateQuestEntry& entry) {
    // Checked before an entity is made, so a refused request leaves nothing half-built and the id
    // index never has to hold two quests.
    const Quest* row = _database.Find(entry.QuestId);
    if (row == nullptr) {
        D::Error("[QuestFactory]", "Quest '" + entry.QuestId.ToString() + "' has no row!");
        return false;
    }
    // Also catches an id queued twice in one batch: the first entry's quest exists by the time the
    // second is built.
    if (GetEntityWithQuestId(_context, entry.QuestId) != nullptr) {
        D::Error("[QuestFactory]", "Quest '" + entry.QuestId.ToString() + "' already exists!");
        return false;
    }
    QuestEntity& quest = QuestContextExtensions::CreateQuest(*_context.CreateEntity(), entry.QuestId, row->Icon,
                                                             row->Type, row->Claimer);
    quest.isTracked(entry.IsTracked);
    quest.isAutoReward(row->IsAutoReward);
    quest.isAutoComplete(row->IsAutoComplete);
    quest.isDialogueReward(row->IsDialogueReward);
    if (!row->OnStart.empty()) quest.AddStartEvent(row->OnStart);
    if (!row->Next.empty()) quest.AddNextQuest(row->Next);
    if (!row->BlockedLocations.empty()) quest.AddBlockedUpdateLocations(row->BlockedLocations);
    // Runs last, so Accepts and Build see the flags and components set above.
    for (IQuestSubFactory* subFactory : _subFactories) {
        if (subFactory->Accepts(quest)) subFactory->Build(quest, *row);
    }
    return true;
}

void QuestFactory::PostBuild() {
    for (IQuestPostFactory* postFactory : _postFactories) postFactory->Build();
}

} // namespace Ecs::Quests
