/*
 * Sends NPCs about and watches where characters and the player stand. Enter writes an order onto
 * an entity, such as a destination, a pursue target or whereabouts, or aims the guidance at a
 * structure; the movement itself is not done here. Execute then compares positions, flags or the
 * last collision with the step's target and reports Success or InProgress, never Failed. Entities
 * are looked up anew on each call instead of being kept, so one that is absent makes an order do
 * nothing and a check wait.
 */
#include "progression/tutorial/families/MoveTutorialSteps.h"

#include "ai/npc/entities/NpcContextProvider.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "progression/tutorial/families/GoingGuidance.h"
#include "world/structures/plan/LocationNavigator.h"
#include "world/structures/plan/StructureContextExtension.h"

namespace Ecs::Tutorial {

using Duderos::EPathProcessResult;

// --- AAgentMoveToPointTutorialStep ---

void AAgentMoveToPointTutorialStep::Send(GameEntity& creature) const {
    // The flag must be cleared along with the new destination; one left from an earlier move would
    // make Execute take the creature as already arrived.
    creature.ReplaceDestination(Position());
    creature.isDestinationReached(false);
}

void AAgentMoveToPointTutorialStep::Enter() {
    if (GameEntity* creature = Games::GameContextExtensions::GetFirstNpc(_game, Agent())) Send(*creature);
}

EPathProcessResult AAgentMoveToPointTutorialStep::Execute() {
    // Without waiting, the step is over on its first run, and only the order given in Enter
    // counts.
    if (!IsWaitDestinationReached()) return EPathProcessResult::Success;
    GameEntity* creature = Games::GameContextExtensions::GetFirstNpc(_game, Agent());
    if (creature == nullptr) return EPathProcessResult::InProgress;
    if (creature->isDestinationReached()) {
        // The flag alone does not prove arrival here, as it may belong to another destination, so
        // the creature must also be within ArrivalRadius of Position().
        return creature->hasPosition() && Structures::LocationNavigator::AreInRadius(
                                              Position(), creature->position().Vector, ArrivalRadius)
                   ? EPathProcessResult::Success
                   : EPathProcessResult::InProgress;
    }
    // Repeating the order on each run reaches a creature that appeared only after Enter, and
    // restores the destination if something else replaced it.
    Send(*creature);
    return EPathProcessResult::InProgress;
}

// --- AAgentChangeWhereaboutsTutorialStep ---

void AAgentChangeWhereaboutsTutorialStep::Enter() {
    if (NpcEntity* npc = GetEntityWithNpcId(_npc.Context(), Npc())) npc->ReplaceWhereabouts(Location(), PointName());
}

} // namespace Ecs::Tutorial

namespace Ecs::Tutorial::Interfaces {

using Duderos::EPathProcessResult;

// --- AFollowToTutorialStep ---

EPathProcessResult AFollowToTutorialStep::Execute() {
    // The player's closeness is required in both modes; IsWaitDestinationReached() only adds that
    // the target must have finished its own move.
    if (!_navigator.PlayerAreInGameRadius(Target(), _radius)) return EPathProcessResult::InProgress;
    if (!IsWaitDestinationReached()) return EPathProcessResult::Success;
    const GameEntity* target = GetEntityWithId(_game, Target());
    return target != nullptr && target->isDestinationReached() ? EPathProcessResult::Success
                                                               : EPathProcessResult::InProgress;
}

// --- APursueTutorialStep, ARemovePursueTutorialStep ---

void APursueTutorialStep::Enter() {
    if (GameEntity* agent = GetEntityWithId(_game, Agent())) agent->ReplaceNpcPursueTarget(Target());
}

void ARemovePursueTutorialStep::Enter() {
    GameEntity* agent = GetEntityWithId(_game, Agent());
    // The component is checked first, so entering the step is harmless for an agent that pursues
    // nobody.
    if (agent != nullptr && agent->hasNpcPursueTarget()) agent->RemoveNpcPursueTarget();
}

// --- ACharactersCrossLineTutorialStep ---

bool ACharactersCrossLineTutorialStep::IsLeft(const Platform::Vector3& g1, const Platform::Vector3& d,
                                              const Platform::Vector3& t) {
    // The sign of a cross product on the ground plane; height y plays no part. With g1 at the
    // origin and d = (1, 0, 0), a point at x 1, z 3 gives 3 and is left, while z -3 gives -3 and
    // is not. A point exactly on the line gives 0 and counts as not left.
    return d.x * (t.z - g1.z) - d.z * (t.x - g1.x) > 0.0f;
}

EPathProcessResult ACharactersCrossLineTutorialStep::Execute() {
    const std::span<const std::string> targets = Targets();
    if (targets.empty()) return EPathProcessResult::Success;
    const StructureEntity* gate1 = GetEntityWithName(_structures, GatePoint1());
    const StructureEntity* gate2 = GetEntityWithName(_structures, GatePoint2());
    if (gate1 == nullptr || gate2 == nullptr || !gate1->hasPosition() || !gate2->hasPosition())
        return EPathProcessResult::InProgress;
    const Platform::Vector3 g1 = gate1->position().Vector;
    // The direction runs from the first gate to the second, so swapping GatePoint1 and GatePoint2
    // swaps the sides.
    const Platform::Vector3 d = (gate2->position().Vector - g1).Normalized();
    const bool right = IsRight();
    for (const std::string& name : targets) {
        const GameEntity* creature = GetEntityWithName(_game, name);
        if (creature == nullptr || !creature->hasPosition()) return EPathProcessResult::InProgress;
        // Equal values mean the wrong side: with IsRight() true, a creature on the left yields
        // true == true and the step waits. All targets must pass within one run, as earlier
        // crossings are not remembered.
        if (IsLeft(g1, d, creature->position().Vector) == right) return EPathProcessResult::InProgress;
    }
    return EPathProcessResult::Success;
}

} // namespace Ecs::Tutorial::Interfaces

namespace Ecs::Tutorial::City {

using Duderos::EPathProcessResult;
namespace Going = Duderos::Tutorial::Going;

// --- AEnterTriggerTutorialStep ---

void AEnterTriggerTutorialStep::Enter() { Going::AimAt(_dudero, GetEntityWithName(_structures, Target())); }

void AEnterTriggerTutorialStep::Exit() { Going::ClearGuidance(_dudero); }

EPathProcessResult AEnterTriggerTutorialStep::Execute() {
    const GameEntity* player = _game.playerEntity();
    // Enter does not clear this component, so a touch recorded before the step began counts while
    // it is still the last one.
    if (player == nullptr || !player->hasLastCollisionEnter()) return EPathProcessResult::InProgress;
    const StructureEntity* structure =
        Structures::StructureContextExtension::GetTouched(_structures, player->lastCollisionEnter().Collider.Get());
    return structure != nullptr && structure->hasName() && structure->name().Value == Target()
               ? EPathProcessResult::Success
               : EPathProcessResult::InProgress;
}

} // namespace Ecs::Tutorial::City
