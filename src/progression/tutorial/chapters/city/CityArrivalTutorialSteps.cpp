/*
 * Runs the steps that lead the player to Ellie, after reporting the tutorial's start and asking
 * for the first quest. The one-off work sits in Enter, while Execute measures distances afresh and
 * answers InProgress until its condition holds. Two of the steps share the guidance arrow through
 * the Dudero context: one aims it at Ellie, the other moves it to her trigger and clears it on
 * leaving.
 */
#include "progression/tutorial/chapters/city/CityArrivalTutorialSteps.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "progression/quests/IQuestFactory.h"
#include "progression/tutorial/families/GoingGuidance.h"
#include "services/analytics/IAnalytics.h"
#include "world/structures/plan/LocationNavigator.h"

namespace Ecs::Tutorial::City {

namespace Going = Duderos::Tutorial::Going;

void CitySendStartTutorialAnalyticsTutorialStep::Enter() {
    _analytics.Create(EventName).SetParameter(ParameterName, ParameterValue).Flush();
}

void CityCreateFirstQuestTutorialStep::Enter() {
    // The inner QuestId is this class's own string, "Quest.0.1", which hides the type of the same
    // name; the type therefore has to be written as Quests::QuestId.
    _quests.Create(Quests::CreateQuestEntry(Quests::QuestId(QuestId), true));
}

void CityGoToEllieHoldJoystickTutorialStep::Enter() {
    AHoldJoystickToMoveTutorialStep::Enter();
    if (GameEntity* ellie = Games::GameContextExtensions::GetFirstNpc(_game, _npc)) Going::AimAt(_dudero, ellie);
}

EPathProcessResult CityGoToEllieHoldJoystickTutorialStep::Execute() {
    const GameEntity* ellie = Games::GameContextExtensions::GetFirstNpc(_game, _npc);
    // Tested before the joystick wait, so a player already within 2.5 of Ellie finishes the step
    // without holding the joystick. If she is missing or has no id, the inherited wait alone
    // decides.
    if (ellie != nullptr && ellie->hasId() && _navigator.PlayerAreInGameRadius(ellie->id().Value, Radius))
        return EPathProcessResult::Success;
    return AHoldJoystickToMoveTutorialStep::Execute();
}

void CityPlayerEnterInFirstTriggerTutorialStep::Exit() { Going::ClearGuidance(_dudero); }

EPathProcessResult CityPlayerEnterInFirstTriggerTutorialStep::Execute() {
    const GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasPosition()) return EPathProcessResult::InProgress;
    StructureEntity* target = GetEntityWithName(_structures, _target);
    // A plan without the trigger keeps the step waiting, as a trigger not reached does.
    if (target == nullptr || !target->hasPosition()) return EPathProcessResult::InProgress;
    if (Structures::LocationNavigator::AreInRadius(target->position().Vector, player->position().Vector, Radius))
        return EPathProcessResult::Success;
    // Aims again only when the arrow is not at the trigger's present position, so repeated runs
    // leave a correct arrow alone.
    if (!Going::IsArrowAt(_dudero, target->position().Vector)) Going::AimAt(_dudero, target);
    return EPathProcessResult::InProgress;
}

Platform::Vector3 CityEllieMoveToStartPointTutorialStep::Position() const {
    const StructureEntity* place = GetEntityWithName(_structures, PositionName);
    if (place != nullptr && place->hasPosition()) return place->position().Vector;
    // A plan without the place leaves Ellie where she stands.
    const GameEntity* ellie = Games::GameContextExtensions::GetFirstNpc(_game, AgentId);
    // The default vector is reached only when the place has no usable position and Ellie is
    // missing or has none either.
    return ellie != nullptr && ellie->hasPosition() ? ellie->position().Vector : Platform::Vector3{};
}

} // namespace Ecs::Tutorial::City
