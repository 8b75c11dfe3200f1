/*
 * Turns quests that become ready to complete into dialogue messages on the deferred queue. The
 * collector on ReadyToComplete gathers the quests, Filter keeps those with an id and the dialogue
 * reward flag, and React looks up each one's dialogue and describes it in a new message. The
 * lookup comes before the message is created, so a failed lookup leaves the queue as it was.
 */
#include "progression/quests/rewards/QuestCompleteOpenDialogueWindowSystem.h"

#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "platform/core/Exception.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/logging/D.h"

namespace Ecs::Quests {

QuestCompleteOpenDialogueWindowSystem::QuestCompleteOpenDialogueWindowSystem(
    const QuestCompleteOpenDialogueWindowSystemNeeds& needs, QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::ReadyToComplete())), Keeps(needs) {}

// The id is checked here because React reads questId() without testing for it.
bool QuestCompleteOpenDialogueWindowSystem::Filter(QuestEntity* entity) {
    return entity->hasQuestId() && entity->isDialogueReward();
}

void QuestCompleteOpenDialogueWindowSystem::React(std::vector<QuestEntity*>& entities) {
    using Ecs::DeferredMessage::EDeferredMessageType;
    for (QuestEntity* quest : entities) {
        // A pointer, because a reference bound inside the try could not be used after it.
        const Dialogs::OpenDialogEntry* dialog = nullptr;
        try {
            dialog = &_dialogs.GetDialog(quest->questId().Value.Value());
        } catch (const Platform::Exception& error) {
            // One quest row without its dialogue must not stop the others, nor the scene's tick.
            D::Error("[QuestCompleteOpenDialogueWindowSystem]", error.what());
            continue;
        }
        DeferredMessageEntity* message = nullptr;
        // On false the quest is skipped, so message, still null at this point, is dereferenced
        // only after a reported success.
        if (!Ecs::DeferredMessage::DeferredMessageExtensions::CreateAndEnqueueFirst(
                _deferred, EDeferredMessageType::Dialogue, message, true))
            continue;
        Dialogs::DialogueWindow::Describe(*message, *dialog);
    }
}

} // namespace Ecs::Quests
