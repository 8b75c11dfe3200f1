/*
 * Decides when the Forest chapter's steps pass, from the statistics, the quest entities, the
 * interface and the positions of tent and player. Each Execute here first tests whether its step
 * is already settled, and only then falls back to its base class or to a test of its own. The two
 * quest checks in ForestNames are shared, so the steps agree on what ready and handed in mean.
 */
#include "progression/tutorial/chapters/forest/ForestTutorialSteps.h"

#include "economy/offers/keys/IOfferController.h"
#include "economy/offers/packs/OfferStartupWindow.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/QuestContextProvider.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/structures/plan/LocationNavigator.h"

namespace Ecs::Tutorial::Forest {

bool ForestNames::IsQuest7Completed(const ::Zelk::Statistics::IStatistics& statistics) {
    // Reads the counter and not the quest entity, so the answer holds even when the quest context
    // has no such quest.
    return statistics.GetEntry(Duderos::Tutorial::QuestCompleteKey(Quest7)).Count > 0;
}

bool ForestNames::IsQuest7Ready(::Ecs::Quests::QuestContextProvider& quests,
                                const ::Zelk::Statistics::IStatistics& statistics) {
    const QuestEntity* quest = GetEntityWithQuestId(quests.Context(), Quest7);
    // A missing quest entity is not a failure: the statistic then decides alone.
    return (quest != nullptr && quest->isReadyToComplete()) || IsQuest7Completed(statistics);
}

EPathProcessResult ForestGotoMapPressTutorialStep::Execute() {
    if (ForestNames::IsQuest7Completed(_statistics)) return EPathProcessResult::Success;
    const DuderoEntity* panel = Duderos::DuderoContextExtensions::Find(_dudero, ForestNames::ResultPanel);
    // A panel that is absent or inactive means waiting; this step never reports a failure.
    return panel != nullptr && panel->isActive() ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

EPathProcessResult ForestGoHomePressTutorialStep::Execute() {
    // Comes before the family's wait, which fails once the panel has closed, so a quest already
    // handed in passes without the panel.
    if (ForestNames::IsQuest7Completed(_statistics)) return EPathProcessResult::Success;
    return ASelectUiElementTutorialStep::Execute();
}

} // namespace Ecs::Tutorial::Forest

namespace Ecs::Duderos::Tutorial {

using ::Ecs::Tutorial::Forest::ForestNames;

const Building::BuildingId& TakeRopeTutorialStep::Station() const {
    return Structures::LocationNavigator::BuildingWorkbench;
}

void StartForestTutorialTutorialStep::Enter() {
    _offers.StartNextOffer(Offers::EOfferGroup::Regular);
    _startupWindow.Show();
}

EPathProcessResult FindNearestTreeTutorialStep::Execute() {
    for (QuestEntity* condition : GetEntitiesWithKey(_quests.Context(), ForestNames::FellingTrees)) {
        // The key alone does not tie a condition to this quest, so its owner is compared too;
        // hasConditionOwner must come first because conditionOwner is read right after it.
        if (condition->hasConditionOwner() && condition->conditionOwner().Quest == _questId &&
            condition->isComplete()) {
            // This return skips the base search, so the arrow has to be reset here.
            DuderoContextExtensions::ResetArrow(_dudero);
            return EPathProcessResult::Success;
        }
    }
    return BaseSearchLootTutorialStep::Execute();
}

EPathProcessResult ForestGoToTentTutorialStep::Execute() {
    // A ready quest passes before the tent or the player is looked up. Any other result of the
    // base wait is dropped, and the distance decides.
    if (AForestWaitQuest7Step::Execute() == EPathProcessResult::Success) return EPathProcessResult::Success;
    const StructureEntity* tent = GetEntityWithName(_structures, ForestNames::Tent);
    if (tent == nullptr || !tent->hasPosition()) return EPathProcessResult::InProgress;
    const GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasPosition()) return EPathProcessResult::InProgress;
    // With Radius at 2.5, a player 2 away from the tent passes and one 3 away keeps waiting.
    return Structures::LocationNavigator::AreInRadius(tent->position().Vector, player->position().Vector, Radius)
               ? EPathProcessResult::Success
               : EPathProcessResult::InProgress;
}

EPathProcessResult ForestOpenTentTutorialStep::Execute() {
    // Wider than the check in the two result-screen steps: a quest still waiting to be handed in
    // passes here as well.
    if (ForestNames::IsQuest7Ready(_quests, _statistics)) return EPathProcessResult::Success;
    return AOpenTutorialStep::Execute();
}

} // namespace Ecs::Duderos::Tutorial
