/*
 * Starts dialogues and guidance in Enter, then polls the interface, the quest context and the
 * statistics in Execute until the awaited state is seen. The dialogue step hands its entry over
 * through a deferred message and afterwards watches only the window's element. The quest steps
 * keep no progress of their own, so a quest completed before the step began passes at once.
 */
#include "progression/tutorial/families/DialogueTutorialSteps.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "progression/tutorial/DuderoUiElements.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/structures/plan/LocationNavigator.h"

namespace Ecs::Duderos::Tutorial {

namespace {

using Extensions = ::Ecs::Duderos::DuderoContextExtensions;

// The count may exceed one for a repeated quest. For the id "abc" the entry read is
// "Quest.Complete.abc".
bool Completed(const ::Zelk::Statistics::IStatistics& statistics, const ::Ecs::Quests::QuestId& quest) {
    return statistics.GetEntry(QuestCompleteKey(quest)).Count > 0;
}

} // namespace

void AOpenDialogueTutorialStep::Enter() {
    // Looked up before anything is queued, so an Id without an entry throws and leaves no
    // undescribed message behind.
    const ::Dialogs::OpenDialogEntry& entry = _dialogs.GetDialog(Id());
    DeferredMessageEntity* message = nullptr;
    // Only a message created by this call is described; when the call returns false, the pointer
    // must not be used.
    if (::Ecs::DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(
            _deferred, ::Ecs::DeferredMessage::EDeferredMessageType::Dialogue, message, true))
        ::Dialogs::DialogueWindow::Describe(*message, entry);
}

EPathProcessResult AOpenDialogueTutorialStep::Execute() {
    DuderoEntity* dialogue = Extensions::Find(_dudero, DuderoUiElements::Dialogue);
    // An element that does not exist yet counts as waiting, not as closed.
    return dialogue != nullptr && !dialogue->isActive() ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

void AWaitNpcDialogueTutorialStep::Enter() {
    const std::string names[] = {Window()};
    Extensions::ReplaceUiPath(_dudero, names);
    Extensions::StartPointAt(_dudero, DuderoUiElements::PrimaryAction);
}

void AWaitNpcDialogueTutorialStep::Exit() {
    Extensions::ResetArrow(_dudero);
    Extensions::ResetUiPath(_dudero);
    Extensions::StopPointAt(_dudero, DuderoUiElements::PrimaryAction);
}

EPathProcessResult AWaitNpcDialogueTutorialStep::Execute() {
    // The window is tested before the distance, so a player who has opened it succeeds even when
    // outside the radius.
    if (Extensions::IsWindowActive(_dudero, Window())) return EPathProcessResult::Success;
    return _navigator.PlayerAreInGameRadius(Target(), Radius) ? EPathProcessResult::InProgress
                                                              : EPathProcessResult::Failed;
}

std::string QuestCompleteKey(const ::Ecs::Quests::QuestId& quest) { return "Quest.Complete." + quest.Value(); }

EPathProcessResult AWaitCompleteQuestTutorialStep::Execute() {
    return Completed(_statistics, QuestId()) ? EPathProcessResult::Success : ResultIfFail();
}

EPathProcessResult AWaitReadyToCompleteQuestTutorialStep::Execute() {
    // The quest may have no entity in the context; that is not a failure, and the statistic below
    // decides.
    const QuestEntity* quest = GetEntityWithQuestId(_quests.Context(), QuestId());
    if (quest != nullptr && quest->isReadyToComplete()) return EPathProcessResult::Success;
    // Covers a quest already handed in, which need not have a ready entity any more.
    return Completed(_statistics, QuestId()) ? EPathProcessResult::Success : ResultIfFail();
}

} // namespace Ecs::Duderos::Tutorial
