/*
 * Plans the ways out of a location. Three of the planners turn the request's position into a
 * GotoExit command and mark that spot as the destination, while the map planner builds no command
 * and fires a signal instead. The wave and the loot run first look up the structures they need by
 * name and give up before touching the builder when one is missing, so a failed lookup leaves no
 * half-built batch. Both end by hiding the agent, after the walk to the exit.
 */
#include "commands/planners/interaction/ExitPlanners.h"

#include "commands/listeners/CommandListeners.h"
#include "commands/planners/CommandBuilder.h"
#include "commands/planners/interaction/PlannerSupport.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/di/SignalBus.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"
#include "startup/scenes/SceneNames.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <string>

namespace Ecs::Handlers {

namespace {

using Ecs::Humans::Enums::EHumanState;
using PlannerSupport::AngleOf;
using PlannerSupport::Held;
using PlannerSupport::IsRequestFor;

// The walk to the exit that ends a helper's or the player's way out.
CommandEntity& AddGotoExit(CommandBuilder& builder, const CommandEntity& request) {
    // The command is returned so that the caller can go on setting it: the loot run sets
    // isPlayerGoToExit on it, the wave does not.
    CommandEntity& exit = builder.AddCommand(EHumanState::GotoExit);
    exit.AddPosition(request.position().Vector);
    return exit;
}

} // namespace

bool WaveAndGoToExitPlanner::Accepts(CommandEntity& request) {
    return IsRequestFor(request, ::Plan::EActionType::WaveAndGoToExit);
}

void WaveAndGoToExitPlanner::Plan(CommandEntity& request, ActionsEntity*) {
    const StructureEntity* point = GetEntityWithName(_structures, ApproachPoint);
    if (point == nullptr) {
        // A scene that sends the helper away provides the point; without it the helper stays.
        D::Error("[WaveAndGoToExitPlanner]", "No structure", ApproachPoint, "for", &request);
        return;
    }
    // The batch opens with the walk to the approach point and is not interruptible; the request's
    // own position is kept for the exit further down.
    _builder.CreateBatch(request, EHumanState::Goto, false).AddPosition(point->position().Vector);
    _builder.AddCommand(EHumanState::AnimationNoPause).AddAnimation(request.animation().Action);
    AddGotoExit(_builder, request);
    // The marker shows the exit, not the approach point where the agent stops to wave. A request
    // without a rotation gives it the angle 0.
    _builder.MarkDestination(request.position().Vector, AngleOf(request));
    // Hiding comes after GotoExit in the batch; placed earlier, the agent would vanish before it
    // has walked out.
    _builder.AddCommand(EHumanState::BecomeHidden);
    _builder.Finish();
}

GotoMapPlanner::GotoMapPlanner(const GotoMapPlannerNeeds& needs) : Keeps(needs) {
    // The HUD's travel listens when it is there; a leave nobody hears is no fault.
    if (!_bus.IsDeclared<Ui::Hud::OnGotoLocation>()) {
        // Declared only when the bus does not know the signal yet, so a declaration made elsewhere
        // stands and a second planner on the same bus does not repeat it.
        _bus.DeclareSignal<Ui::Hud::OnGotoLocation>().OptionalSubscriber();
    }
}

bool GotoMapPlanner::Accepts(CommandEntity& request) { return IsRequestFor(request, ::Plan::EActionType::GoToMap); }

// Neither the request nor the action is read: the signal carries the map's location id, whoever
// asked.
void GotoMapPlanner::Plan(CommandEntity&, ActionsEntity*) {
    _bus.Fire(Ui::Hud::OnGotoLocation{::Plan::LocationId(std::string(Ecs::Databases::LocationName::Map))});
}

bool GotoExitPlanner::Accepts(CommandEntity& request) { return IsRequestFor(request, ::Plan::EActionType::GoToExit); }

void GotoExitPlanner::Plan(CommandEntity& request, ActionsEntity*) {
    // Built from the owner's id rather than from the request, as one command with no further
    // steps, so nothing hides the player on arrival.
    CommandEntity& exit = _builder.CreateCommand(request.owner().Id, EHumanState::GotoExit);
    exit.AddPosition(request.position().Vector);
    exit.isPlayerGoToExit(true);
    exit.AddStateListener(Held(_listener));
    _builder.MarkDestination(request.position().Vector, AngleOf(request));
}

bool CollectItemsAndGoToExitPlanner::Accepts(CommandEntity& request) {
    return IsRequestFor(request, ::Plan::EActionType::CollectItemsAndGoToExit);
}

// Looks the structure up by name, then takes the first action that targets its id; further actions
// on it are ignored. The structure is handed back through the reference and may be set even when
// the result is null, so callers test the returned action.
ActionsEntity* CollectItemsAndGoToExitPlanner::LootAction(const char* name, StructureEntity*& structure) {
    structure = GetEntityWithName(_structures, name);
    if (structure == nullptr) {
        D::Error("[CollectItemsAndGoToExitPlanner]", "No structure", name);
        return nullptr;
    }
    for (ActionsEntity* action : GetEntitiesWithActionTarget(_actions, structure->id().Value)) return action;
    D::Error("[CollectItemsAndGoToExitPlanner]", "No action on", name);
    return nullptr;
}

void CollectItemsAndGoToExitPlanner::Plan(CommandEntity& request, ActionsEntity*) {
    // A scene that sends the helper looting provides both spots, each with its action; without
    // them the helper stays where it is.
    StructureEntity* first = nullptr;
    StructureEntity* second = nullptr;
    ActionsEntity* firstAction = LootAction(FirstLoot, first);
    ActionsEntity* secondAction = LootAction(SecondLoot, second);
    // Both lookups have run by now, so when both spots are missing both errors are logged. A
    // non-null action also means its structure was found, which makes the position reads below
    // valid.
    if (firstAction == nullptr || secondAction == nullptr) return;

    const Platform::Vector3 firstPoint = first->position().Vector;
    const Platform::Vector3 secondPoint = second->position().Vector;
    _builder.CreateBatch(request, EHumanState::Goto, false).AddPosition(firstPoint);
    // The search is built from the first spot's action and position, not from the request's, and
    // the pick-up after it targets the same action.
    _builder.AddAnimation(request, *firstAction, firstPoint).isContinue(true);
    _builder.AddCommandWithTarget(EHumanState::BotPickUp, *firstAction);
    _builder.AddGoToPosition(secondPoint);
    // The second spot's search goes on whichever way the helper turns.
    CommandEntity& search = _builder.AddAnimation(request, *secondAction, secondPoint);
    search.isContinue(true);
    search.AddBoolean(true);
    _builder.AddCommandWithTarget(EHumanState::BotPickUp, *secondAction);
    AddGotoExit(_builder, request).isPlayerGoToExit(true);
    // Only the exit is marked; the two loot spots on the way get no marker.
    _builder.MarkDestination(request.position().Vector, AngleOf(request));
    _builder.AddCommand(EHumanState::BecomeHidden);
    _builder.Finish();
}

} // namespace Ecs::Handlers
