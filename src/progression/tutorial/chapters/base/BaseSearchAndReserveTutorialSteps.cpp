/*
 * Steers the player by polling named entities: each Execute finds its targets again, decides from
 * their state whether the step is done, and otherwise keeps the guidance up to date. Arrow, UI
 * path and button pointer live in the shared Dudero context and outlast a step, so the steps that
 * set them clear them in Exit. InProgress keeps a step waiting, while Failed hands control back to
 * an earlier one.
 */
#include "progression/tutorial/chapters/base/BaseSearchAndReserveTutorialSteps.h"

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/math/Vector3.h"
#include "progression/tutorial/chapters/base/BaseFirstFightTutorialSteps.h"
#include "progression/tutorial/chapters/base/BaseStructureQueries.h"
#include "progression/tutorial/families/GoingGuidance.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/elements/DuderoContextExtensions.h"

namespace Ecs::Duderos::Tutorial {

namespace {

using Extensions = DuderoContextExtensions;
namespace Base = Ecs::Tutorial::Base;

} // namespace

// --- BaseSearchContainersTutorialStep ---

std::vector<std::string> BaseSearchContainersTutorialStep::Targets() const {
    return {"Outdoor.Test1", "Outdoor.Test2", "Outdoor.Test3"};
}

void BaseSearchContainersTutorialStep::Enter() { Going::ShowHud(_dudero); }

void BaseSearchContainersTutorialStep::Exit() { Extensions::ResetUiPath(_dudero); }

EPathProcessResult BaseSearchContainersTutorialStep::Execute() {
    const GameEntity* player = _game.playerEntity();
    // Without a player position the distances are measured from a default vector, so a target
    // still gets the arrow.
    const Platform::Vector3 from =
        player != nullptr && player->hasPosition() ? player->position().Vector : Platform::Vector3{};
    bool allDone = true;
    StructureEntity* chosen = nullptr;
    float nearest = 0.0f;
    for (const std::string& name : Targets()) {
        StructureEntity* target = GetEntityWithName(_structures, name);
        // The pointer may be null here, as the null test comes later; both helpers have to accept
        // that.
        if (Base::IsUsed(target) || Base::IsSignalled(target)) continue;
        // Set before the test for a missing target, so an absent container holds the step open
        // instead of counting as done.
        allDone = false;
        if (target == nullptr || !target->hasPosition()) continue;
        // Squared lengths sort like true ones and save the root: an offset of 3 and 4 gives 25 and
        // beats one of 6 and 0 with 36.
        const float distance = (target->position().Vector - from).SqrMagnitude();
        // On a tie the earlier target keeps the arrow.
        if (chosen == nullptr || distance < nearest) {
            chosen = target;
            nearest = distance;
        }
    }
    if (allDone) return EPathProcessResult::Success;
    // The choice is null when every unsearched target is missing or has no position.
    Base::KeepArrowOn(_dudero, chosen);
    return EPathProcessResult::InProgress;
}

// --- the edge of the home area ---

void BaseGoToEdgeHomeHoldJoystickTutorialStep::Enter() {
    AHoldJoystickToMoveTutorialStep::Enter();
    if (StructureEntity* edge = GetEntityWithName(_structures, Edge)) Going::AimAt(_dudero, edge);
}

void BaseGoToEdgeOfHomeTutorialStep::Enter() { _navigator.SetActiveZone(Edge, true); }

void BaseGoToEdgeOfHomeTutorialStep::Exit() { Extensions::ResetArrow(_dudero); }

EPathProcessResult BaseGoToEdgeOfHomeTutorialStep::Execute() {
    StructureEntity* edge = GetEntityWithName(_structures, Edge);
    Base::KeepArrowOn(_dudero, edge);
    // The comparison is strict: a signal of 0.95 passes, one of exactly 0.9 keeps waiting, and so
    // does an edge that is missing or has no signal.
    return edge != nullptr && edge->hasSignal() && edge->signal().Value > Threshold ? EPathProcessResult::Success
                                                                                    : EPathProcessResult::InProgress;
}

// --- waits ---

EPathProcessResult BaseCloseTalkQ2CompleteTutorialStep::Execute() {
    const DuderoEntity* hud = Extensions::Find(_dudero, Element);
    return hud != nullptr && hud->isActive() ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

EPathProcessResult BaseCheckHouseTutorialStep::Execute() {
    // Never waits: a count of 0 fails on the first call, 1 or more passes.
    return _statistics.GetEntry(Statistic).Count >= 1 ? EPathProcessResult::Success : EPathProcessResult::Failed;
}

// --- the reserve pair to the plank ---

void BaseGoToWeaponReserveTutorialStep::Exit() { Going::ClearGuidance(_dudero); }

EPathProcessResult BaseGoToWeaponReserveTutorialStep::Execute() {
    StructureEntity* plank = GetEntityWithName(_structures, PlankName);
    // Tested before aiming, so the frame that passes does not set the arrow again.
    if (Base::IsUsedExactly(plank) || Base::IsOnScreen(GetEntityWithName(_actions, PlankPickUp)))
        return EPathProcessResult::Success;
    Going::AimAt(_dudero, plank);
    return EPathProcessResult::InProgress;
}

void BaseTakeWeaponReserveTutorialStep::Enter() {
    Extensions::StartPointAt(_dudero, PrimaryButton);
    // The arrow is set once, at entry, and only if the pick-up exists by then; Execute does not
    // renew it.
    if (ActionsEntity* pickUp = GetEntityWithName(_actions, PlankPickUp)) Going::AimAt(_dudero, pickUp);
}

void BaseTakeWeaponReserveTutorialStep::Exit() {
    // Must name the same button as Enter, or the pointer started there would stay.
    Extensions::StopPointAt(_dudero, PrimaryButton);
    Going::ClearGuidance(_dudero);
}

EPathProcessResult BaseTakeWeaponReserveTutorialStep::Execute() {
    const StructureEntity* plank = GetEntityWithName(_structures, PlankName);
    // Tested before the pick-up's visibility: a plank already taken passes even if its pick-up has
    // left the screen, which would otherwise read as walking away. A signalled plank counts here
    // too, unlike in the walk to it.
    if (Base::IsUsedExactly(plank) || Base::IsSignalled(plank)) return EPathProcessResult::Success;
    return Base::IsShownOnScreen(GetEntityWithName(_actions, PlankPickUp)) ? EPathProcessResult::InProgress
                                                                           : EPathProcessResult::Failed;
}

} // namespace Ecs::Duderos::Tutorial
