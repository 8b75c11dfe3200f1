/*
 * Runs the turret scene from the first walk through repair and manning to the end of the rain. The
 * steps meet in the turret structure, which is found by name for its id and flags and by station
 * for whether it is built. That built flag lets the first walk and the window step pass at once,
 * while the second walk sets the flag itself. Most overrides add a check or a change around the
 * family's method and leave the rest to it.
 */
#include "progression/tutorial/chapters/city/CityTurretSteps.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/tutorial/families/GoingGuidance.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/scene/RainPool.h"
#include "ui/hud/TurretHudPanelPresenter.h"
#include "world/structures/plan/LocationNavigator.h"

namespace Ecs::Tutorial::City {

namespace Going = Duderos::Tutorial::Going;
using Extensions = Duderos::DuderoContextExtensions;

namespace {

// Built from an inline string that the included header defines earlier in this translation unit,
// so the string is initialised before it is read here.
const ::Stations::StationId TurretStation{CityTurret::Station};

void Unblock(StructureContext& structures) {
    if (StructureEntity* turret = GetEntityWithName(structures, CityTurret::Structure)) turret->isBlocked(false);
}

} // namespace

bool CityTurret::IsBuilt(StructureContext& structures) {
    // The loop returns in its first pass, so later structures of the station are not considered;
    // an empty result drops through to false.
    for (const StructureEntity* structure : GetEntitiesWithStation(structures, TurretStation))
        return structure->isBuilt();
    return false;
}

InstanceId CityTurret::Id(StructureContext& structures) {
    const StructureEntity* turret = GetEntityWithName(structures, Structure);
    return turret != nullptr && turret->hasId() ? turret->id().Value : InstanceId::None();
}

// --- ACityWaitJoystickToTurretTutorialStep ---

void ACityWaitJoystickToTurretTutorialStep::Enter() {
    Going::AimAt(_dudero, GetEntityWithName(_turret._structures, LootStructure()));
    AHoldJoystickToMoveTutorialStep::Enter();
}

EPathProcessResult ACityWaitJoystickToTurretTutorialStep::Execute() {
    const InstanceId turret = CityTurret::Id(_turret._structures);
    // Id gives None when the turret is missing or has no id, and the navigator is then not asked;
    // the joystick check still applies.
    if (turret != InstanceId::None() && _turret._navigator.AreInStructureRadius(turret))
        return EPathProcessResult::Success;
    return AHoldJoystickToMoveTutorialStep::Execute();
}

// --- CityGoToTurretTutorialStep ---

void CityGoToTurretTutorialStep::Enter() {
    Unblock(_structures);
    AGoToStructureTutorialStep::Enter();
}

EPathProcessResult CityGoToTurretTutorialStep::Execute() {
    // Tested on each call, so a turret that becomes built during the walk also ends the step.
    if (CityTurret::IsBuilt(_structures)) return EPathProcessResult::Success;
    return AGoToStructureTutorialStep::Execute();
}

// --- CityUseTurretTutorialStep ---

InstanceId CityUseTurretTutorialStep::Target() const { return CityTurret::Id(_structures); }

EPathProcessResult CityUseTurretTutorialStep::Execute() {
    if (CityTurret::IsBuilt(_structures)) return EPathProcessResult::Success;
    return AOpenStationTutorialStep::Execute();
}

// --- CityRepairTurretTutorialStep ---

const ::Stations::StationId& CityRepairTurretTutorialStep::Station() const { return TurretStation; }

EPathProcessResult CityRepairTurretTutorialStep::Execute() {
    const EPathProcessResult result = AUpgradeStationTutorialStep::Execute();
    // The pointer is updated only while the upgrade is still running, so a finished step does not
    // start pointing again.
    if (result == EPathProcessResult::InProgress) UpdatePointer();
    return result;
}

void CityRepairTurretTutorialStep::UpdatePointer() {
    const DuderoEntity* target = Extensions::Find(_dudero, TargetUi());
    if (target == nullptr) return;
    const DuderoEntity* menu = Extensions::Find(_dudero, ContextMenu);
    // The menu's entity existing is not enough: it counts as open only while it carries a
    // non-empty item id.
    const bool isMenuOpen = menu != nullptr && menu->hasItemId() && !menu->itemId().Id.Value().empty();
    // The repair button's own isPointAt serves as the memory of where the finger is, so the switch
    // happens once per change. When the menu opens, the finger leaves the repair button for the
    // close button; on the next call the button is no longer pointed at and neither branch runs.
    // When the menu closes, the second branch moves it back.
    if (isMenuOpen && target->isPointAt()) {
        Extensions::StopPointAt(_dudero, TargetUi());
        Extensions::StartPointAt(_dudero, ContextMenuCloseButton);
    } else if (!isMenuOpen && !target->isPointAt()) {
        Extensions::StopPointAt(_dudero, ContextMenuCloseButton);
        Extensions::StartPointAt(_dudero, TargetUi());
    }
}

void CityRepairTurretTutorialStep::Exit() {
    // The step may end with the menu open and the finger on its close button, so that pointer is
    // dropped here.
    Extensions::StopPointAt(_dudero, ContextMenuCloseButton);
    AUpgradeStationTutorialStep::Exit();
}

// --- CityGoToTurret2TutorialStep ---

void CityGoToTurret2TutorialStep::Enter() {
    if (StructureEntity* turret = GetEntityWithName(_structures, CityTurret::Structure)) {
        turret->isBlocked(false);
        // Writes the result of the repair directly, matching the Level of 1 the repair step asks
        // for, so this walk does not depend on the flag already being set.
        turret->isBuilt(true);
        turret->ReplaceStationLevel(1);
    }
    AGoToStructureTutorialStep::Enter();
}

// --- CityUseTurret2TutorialStep ---

void CityUseTurret2TutorialStep::Exit() {
    AWaitOpenWindowTutorialStep::Exit();
    _presenter.IsVisibleCloseButton.Value(false);
}

// --- CityDisableRainTutorialStep ---

void CityDisableRainTutorialStep::Enter() {
    GameEntity* rain = GetEntityWithName(_game, RainName);
    if (rain == nullptr) return;
    Platform::Engine::ABehaviour* view = rain->hasBehaviour() ? rain->behaviour().Component.Get() : nullptr;
    // The cast yields null for a missing view or one of another type, and nothing is returned to
    // the pool then. The entity is flagged destroyed either way, after the effect has been handed
    // back.
    if (auto* effect = dynamic_cast<Duderos::RainBehaviour*>(view)) _rainPool.Return(*effect);
    rain->isDestroyed(true);
}

} // namespace Ecs::Tutorial::City
