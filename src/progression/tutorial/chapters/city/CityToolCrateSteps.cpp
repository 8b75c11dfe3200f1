/*
 * Prepares the world for the walk to the helicopter and the search of the tool crate, then hands
 * over to the step families. Each Enter here makes its own changes first and calls the family's
 * Enter last.
 */
#include "progression/tutorial/chapters/city/CityToolCrateSteps.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"

namespace Ecs::Tutorial::City {

using Duderos::EPathProcessResult;
using Games::GameContextExtensions;

void CityOpenDialogueAfterFollowToEllieTutorialStep::Enter() {
    CityEscortWorld::SetSignal(_structures, CityEscortNames::SecondWall, 1.0);
    AOpenDialogueTutorialStep::Enter();
}

void CityEvaMoveToHelicopterTutorialStep::Enter() {
    if (GameEntity* eva = GameContextExtensions::GetFirstNpc(_game, Agent())) {
        if (eva->hasNpcPursueTarget()) eva->RemoveNpcPursueTarget();
        // Clears what earlier movement left on Eva. This has to come before the family's Enter,
        // because removing the destination afterwards would wipe out the new order.
        eva->isDestinationReached(false);
        eva->isMovementInterrupted(true);
        if (eva->hasDestination()) eva->RemoveDestination();
        if (eva->hasPath()) GameContextExtensions::ReleasePath(*eva, false);
    }
    ACityMoveToHelicopterStep::Enter();
}

void CityFindNearestToolsHolderTutorialStep::Enter() {
    if (StructureEntity* crate = GetEntityWithName(_structures, LootStructure())) crate->isBlocked(false);
    AGoToStructureTutorialStep::Enter();
}

EPathProcessResult CityFindNearestToolsHolderTutorialStep::Execute() {
    const EPathProcessResult result = AGoToStructureTutorialStep::Execute();
    // Failed alone is changed; any other result passes through, so the step keeps running until
    // the family reports something else.
    return result == EPathProcessResult::Failed ? EPathProcessResult::InProgress : result;
}

} // namespace Ecs::Tutorial::City
