/*
 * Decides, each time a step is executed, whether the player may go on with healing the dog, must
 * wait or has to go back. The steps keep no progress of their own here: they read the shared
 * statistics, inventory, dialogue window and actions afresh. The healed count is asked first in
 * each Execute, and only then the step's own conditions or its base step.
 */
#include "progression/tutorial/chapters/house/HouseDogTutorialSteps.h"

#include "ai/npc/keys/NpcId.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/tutorial/chapters/house/HouseStepQueries.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <vector>

namespace Ecs::Tutorial::House {

// Uses the first entity found for the dog's name. With no dog, or one without an id, the base
// step's guidance still runs and no icon is shown.
void HouseGoToDogTutorialStep::Enter() {
    AGotoGameTutorialStep::Enter();
    const GameEntity* dog = nullptr;
    for (GameEntity* entity : GetEntitiesWithNpc(_game, Npc::NpcId(DogName))) {
        dog = entity;
        break;
    }
    if (dog == nullptr || !dog->hasId()) return;
    // The matches are copied out first, so no action is changed while the query's result is still
    // being walked.
    std::vector<ActionsEntity*> icons;
    for (ActionsEntity* action : GetEntitiesWithActionTarget(_actions, dog->id().Value)) icons.push_back(action);
    for (ActionsEntity* action : icons) action->isVisibleActionIcon(true);
}

EPathProcessResult HouseGoToDogTutorialStep::Execute() {
    if (IsReached(_statistics, DogHealing)) return EPathProcessResult::Success;
    // Both amounts must be there: 2 planks and 1 cloth fail at the cloth, since 1 < 2. The healed
    // check stands above this because healing takes these items, and a finished step would
    // otherwise fail for want of them.
    for (const auto& [item, quantity] : Ingredients) {
        if (_inventory.Count(Zelk::Storekeeper::ItemId(item)) < quantity) return EPathProcessResult::Failed;
    }
    return AGotoGameTutorialStep::Execute();
}

EPathProcessResult HouseOpenDogDialogue2TutorialStep::Execute() {
    if (IsReached(_statistics, DogHealing)) return EPathProcessResult::Success;
    return AWaitOpenWindowTutorialStep::Execute();
}

EPathProcessResult HouseCloseDialogueAfterHealDogTutorialStep::Execute() {
    if (IsReached(_statistics, DogHealing)) return EPathProcessResult::Success;
    return AClosePanelTutorialStep::Execute();
}

EPathProcessResult HouseHealDogTutorialStep::Execute() {
    if (IsReached(_statistics, DogHealing)) return EPathProcessResult::Success;
    const DuderoEntity* dialogue = Duderos::DuderoContextExtensions::Find(_dudero, DialogueWindow);
    // Only a dialogue that is found and inactive fails here; one that is not found leaves the
    // answer to the heal action below.
    if (dialogue != nullptr && !dialogue->isActive()) return EPathProcessResult::Failed;
    const ActionsEntity* heal = GetEntityWithName(_actions, HealAction);
    return heal != nullptr && heal->hasOnScreen() ? EPathProcessResult::InProgress : EPathProcessResult::Failed;
}

} // namespace Ecs::Tutorial::House
