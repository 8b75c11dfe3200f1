/*
 * Moves the chapter along by what the quest entities, the statistics counters and the scene say at
 * the moment of each Execute. A quest is looked up as an entity, and its completion counter
 * answers for one whose entity is gone. The dog's healing counter works both ways: the quest 7
 * walk to the exit fails without it, while the three steps of the way home pass as soon as it is
 * set. Steps that guide the player aim the arrow at an exit or at Dider, and the daily step hands
 * its windows to the deferred message queue instead of opening them itself.
 */
#include "progression/tutorial/chapters/base/BaseQuestTutorialSteps.h"

#include "creatures/GameContextExtensions.h"
#include "economy/offers/keys/EOfferType.h"
#include "economy/store/ProductWindow.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "progression/tutorial/families/GoingGuidance.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"
#include "ui/hud/startup/StartupWindows.h"
#include "world/structures/keys/EStructureType.h"
#include "world/structures/plan/LocationNavigator.h"

namespace Ecs::Tutorial::Base {

namespace BaseQuestTutorialSteps {

// Null says only that the quest has no entity now, which fits both a quest not yet started and one
// already handed in. The steps that call this therefore read the completion counter as well.
const QuestEntity* FindQuest(QuestContext& quests, const Quests::QuestId& quest) {
    return GetEntityWithQuestId(quests, quest);
}

// Read from a counter and not from the dog, so the answer does not depend on the dog being in the
// scene.
bool IsDogHealed(const Zelk::Statistics::IStatistics& statistics) {
    return statistics.GetEntry(QuestTests::DogHealing).Count > 0;
}

// The Base's first exit structure; none while it has none.
StructureEntity* FirstExit(StructureContext& structures) {
    // The loop returns on its first pass. "First" is the order the index yields, with no regard to
    // the distance from the player, so the answer may change when exits come or go.
    for (StructureEntity* exit : GetEntitiesWithStructure(structures, Structures::EStructureType::Exit)) return exit;
    return nullptr;
}

} // namespace BaseQuestTutorialSteps

namespace Steps = BaseQuestTutorialSteps;

// Quest7 gives "Quest.Complete.Quest.7". The text has to match the key under which completions are
// counted, or IsCompletedOnce reads another entry.
std::string QuestTests::CompleteKey(const Quests::QuestId& quest) { return "Quest.Complete." + quest.Value(); }

bool QuestTests::IsCompletedOnce(const Zelk::Statistics::IStatistics& statistics, const Quests::QuestId& quest) {
    return statistics.GetEntry(CompleteKey(quest)).Count > 0;
}

// --- 10005 ---

BaseQuest7StartedTutorialStep::BaseQuest7StartedTutorialStep(const BaseQuest7StartedTutorialStepNeeds& own,
                                                             Quests::QuestContextProvider& quests)
    : Platform::Di::Keeps<BaseQuest7StartedTutorialStepNeeds>(own), _quests(quests.Context()) {}

EPathProcessResult BaseQuest7StartedTutorialStep::Execute() {
    // Either proof is enough: the entity shows a quest under way, the counter covers one finished
    // earlier. Without the counter, a player who had already handed the quest in would wait here.
    if (Steps::FindQuest(_quests, QuestTests::Quest7) != nullptr ||
        QuestTests::IsCompletedOnce(_statistics, QuestTests::Quest7))
        return EPathProcessResult::Success;
    return EPathProcessResult::InProgress;
}

// --- 10010 ---

void BaseQuest7GotoExitToMapTutorialStep::Enter() {
    StructureEntity* exit = Steps::FirstExit(_structures);
    // An exit without an id is passed over, because Execute recognises the aimed exit by its id.
    // Nothing is lost by returning: Execute looks for an exit again.
    if (exit == nullptr || !exit->hasId()) return;
    _exit = exit->id().Value;
    Duderos::Tutorial::Going::AimAt(_dudero, exit);
}

// The remembered id is left alone, so AimedExit still names the last exit after the step has
// ended.
void BaseQuest7GotoExitToMapTutorialStep::Exit() {
    Duderos::DuderoContextExtensions::ResetArrow(_dudero);
    Duderos::DuderoContextExtensions::ResetUiPath(_dudero);
}

EPathProcessResult BaseQuest7GotoExitToMapTutorialStep::Execute() {
    // Comes before any look at the exit, so a player already standing there still fails while the
    // counter is zero.
    if (!Steps::IsDogHealed(_statistics)) return EPathProcessResult::Failed;
    StructureEntity* exit = Steps::FirstExit(_structures);
    if (exit == nullptr || !exit->hasId()) return EPathProcessResult::InProgress;
    // The arrow is set again only when the id differs, not on every Execute. On a first entry that
    // found no exit, the id is still None, so an exit that turns up later is aimed at here.
    if (exit->id().Value != _exit) {
        _exit = exit->id().Value;
        Duderos::Tutorial::Going::AimAt(_dudero, exit);
    }
    const GameEntity* player = _game.playerEntity();
    // A player or an exit with no place yet is not at the exit.
    if (player == nullptr || !player->hasPosition() || !exit->hasPosition()) return EPathProcessResult::InProgress;
    // With Radius at 3.5, a player 3 units from the exit passes and one 4 units away keeps
    // waiting.
    return Structures::LocationNavigator::AreInRadius(exit->position().Vector, player->position().Vector, Radius)
               ? EPathProcessResult::Success
               : EPathProcessResult::InProgress;
}

// --- 10020 ---

BaseAfterForestQuest7CompleteTutorialStep::BaseAfterForestQuest7CompleteTutorialStep(
    const BaseAfterForestQuest7CompleteTutorialStepNeeds& own, Quests::QuestContextProvider& quests)
    : Platform::Di::Keeps<BaseAfterForestQuest7CompleteTutorialStepNeeds>(own), _quests(quests.Context()) {}

EPathProcessResult BaseAfterForestQuest7CompleteTutorialStep::Execute() {
    const QuestEntity* quest = Steps::FindQuest(_quests, QuestTests::Quest7);
    // The entity's presence is not enough here, unlike in the started step: a quest 7 still being
    // worked on fails at once, as this step never waits.
    if ((quest != nullptr && quest->isReadyToComplete()) ||
        QuestTests::IsCompletedOnce(_statistics, QuestTests::Quest7))
        return EPathProcessResult::Success;
    return EPathProcessResult::Failed;
}

} // namespace Ecs::Tutorial::Base

namespace Ecs::Duderos::Tutorial {

namespace QuestTests = Ecs::Tutorial::Base::QuestTests;

// --- 11010 ---

BaseCheckQuestTutorialStep::BaseCheckQuestTutorialStep(Ecs::Quests::QuestContextProvider& quests,
                                                       const BaseCheckQuestTutorialStepNeeds& own)
    : Platform::Di::Keeps<BaseCheckQuestTutorialStepNeeds>(own), _quests(quests.Context()) {}

EPathProcessResult BaseCheckQuestTutorialStep::Execute() {
    // While the entity exists it alone decides. A quest 4 that is present but unfinished fails
    // even if its counter already shows an earlier completion.
    if (const QuestEntity* quest = GetEntityWithQuestId(_quests, QuestTests::Quest4)) {
        return quest->isComplete() || quest->isReadyToComplete() ? EPathProcessResult::Success
                                                                 : EPathProcessResult::Failed;
    }
    return QuestTests::IsCompletedOnce(_statistics, QuestTests::Quest4) ? EPathProcessResult::Success
                                                                        : EPathProcessResult::Failed;
}

void ABaseGotoDiderQuestStep::Enter() {
    AGotoGameTutorialStep::Enter();
    // The entity is found by its name, so the Dider constant must equal the name he carries in the
    // Game context. The flag is set on entry, not on each Execute.
    if (GameEntity* dider = GetEntityWithName(_game, Dider))
        Games::GameContextExtensions::SetOperate(*dider, Games::EGameOperate::Quest, true);
}

// --- 11020 ---

void BaseComeBackFromForestOpenDialogTutorialStep::Enter() {
    ABaseWaitDiderDialogueStep::Enter();
    // When no Dider is found, the arrow stays as the family's entry left it.
    if (GameEntity* dider = GetEntityWithName(_game, ABaseGotoDiderQuestStep::Dider)) Going::AimAt(_dudero, dider);
}

EPathProcessResult BaseOpenDailyTutorialStep::Execute() {
    // Both conditions must hold in the same call. Until then nothing is queued, so waiting here
    // has no effect on the queue.
    if (!_daily.IsAvailable() || !_game.isPlayer()) return EPathProcessResult::InProgress;
    namespace Deferred = Ecs::DeferredMessage::DeferredMessageExtensions;
    using Ecs::DeferredMessage::EDeferredMessageType;
    DeferredMessageEntity* message = nullptr;
    // Single: a reward event already waiting is not queued twice.
    Deferred::CreateAndEnqueue(_deferred, EDeferredMessageType::DailyRewardEvent, message, true);
    // Cleared so that the null test below judges only what Create writes, not the reward message
    // from the call above.
    message = nullptr;
    // When no offer message can be made, the step still passes: the reward has been dealt with and
    // the offer is left out.
    if (!Deferred::Create(_deferred, EDeferredMessageType::Offer, message, true) || message == nullptr)
        return EPathProcessResult::Success;
    // The offer is created and queued in two calls, unlike the reward, so that its window and
    // offer type are in place before it enters the queue.
    message->isSelfSufficient(true);
    message->AddWindowType(::Ui::WindowTypeKey::Of<TradeImplementation::Ui::ProductWindow>());
    message->AddOfferType(Ecs::Offers::EOfferType::Set);
    Deferred::Enqueue(_deferred, *message);
    return EPathProcessResult::Success;
}

// --- 18010 to 18030: the family's walk out only while the dog is not healed ---

namespace BaseQuestSteps = Ecs::Tutorial::Base::BaseQuestTutorialSteps;

EPathProcessResult BaseToHomePressAutoGotoMapTutorialStep::Execute() {
    // Asked on every Execute, so a healing counted while the step is running also ends it, without
    // the family's Execute being called again.
    if (BaseQuestSteps::IsDogHealed(_statistics)) return EPathProcessResult::Success;
    return APressAutoGotoMapTutorialStep::Execute();
}

EPathProcessResult BaseToHomeGotoExitToMapTutorialStep::Execute() {
    if (BaseQuestSteps::IsDogHealed(_statistics)) return EPathProcessResult::Success;
    return AGotoMapTutorialStep::Execute();
}

EPathProcessResult BaseToHomeGotoExitToMapPressButtonTutorialStep::Execute() {
    // Only Execute is replaced in these three steps; the family's Enter and Exit still run when
    // the dog is healed already.
    if (BaseQuestSteps::IsDogHealed(_statistics)) return EPathProcessResult::Success;
    return AGotoMapPressTutorialStep::Execute();
}

} // namespace Ecs::Duderos::Tutorial
