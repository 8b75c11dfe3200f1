/*
 * Runs the last scenes of the City chapter as steps whose Enter and Exit change the world and
 * whose Execute reports Failed, InProgress or Success. Structures, interface elements and NPC
 * records are looked up by name or id at each use, and a missing one is skipped or turned into a
 * result, so no step here holds a pointer to them between calls. The waves share one piece of
 * state, the turret's close button: the first kill step hides it, and leaving the third kill step
 * shows it again. Ellie's record is written by a helper that two steps call.
 */
#include "progression/tutorial/chapters/city/CityDepartureSteps.h"

#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/keys/ENpcState.h"
#include "ai/npc/keys/NpcIdConstant.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/engine/SceneObject.h"
#include "progression/tutorial/chapters/city/CityTurretSteps.h"
#include "progression/tutorial/chapters/city/RotateHelicopterBladesBehaviour.h"
#include "progression/tutorial/families/GoingGuidance.h"
#include "services/analytics/statistics/IStatistics.h"
#include "startup/scenes/keys/LocationId.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/TurretHudPanelPresenter.h"
#include "ui/hud/comics/ComicsPanel.h"
#include "world/structures/plan/LocationNavigator.h"

namespace Ecs::Tutorial::City {

namespace Going = Duderos::Tutorial::Going;
using Extensions = Duderos::DuderoContextExtensions;

namespace {

// The spawn, aggression and kill steps of one wave all return the same name from Target, so these
// must stay in step: 5010, 5015 and 5020 all act on ZombieSpawn1.
const std::string ZombieSpawn1 = "Outdoor.ZombieSpawn1";
const std::string ZombieSpawn2 = "Outdoor.ZombieSpawn2";
const std::string ZombieSpawn3 = "Outdoor.ZombieSpawn3";
const ::Plan::LocationId Cafe{"Location.Cafe"};
const std::string CafePoint = "Parking";

// Gives null when the structure is missing, has no behaviour, or its component handle yields
// nothing, so callers need a single null test before using the scene object.
Platform::Engine::SceneObject* SceneObjectOf(StructureEntity* structure) {
    if (structure == nullptr || !structure->hasBehaviour()) return nullptr;
    Platform::Engine::ABehaviour* view = structure->behaviour().Component.Get();
    return view != nullptr ? &view->Owner() : nullptr;
}

void SetCloseButtonVisible(DuderoContext& dudero, bool visible) {
    if (DuderoEntity* button = Extensions::Find(dudero, CityTurret::CloseButton)) button->isVisible(visible);
}

} // namespace

void ShowWave(DuderoContext& dudero, std::int32_t wave) {
    if (DuderoEntity* counter = Extensions::Find(dudero, CityTurret::Wave)) counter->ReplaceIndex(wave);
}

const std::string& CitySpawnZombies1TutorialStep::Target() const { return ZombieSpawn1; }
const std::string& CitySpawnZombies2TutorialStep::Target() const { return ZombieSpawn2; }
const std::string& CitySpawnZombies3TutorialStep::Target() const { return ZombieSpawn3; }
const std::string& CityMakeAggressiveZombies1TutorialStep::Target() const { return ZombieSpawn1; }
const std::string& CityMakeAggressiveZombies2TutorialStep::Target() const { return ZombieSpawn2; }
const std::string& CityMakeAggressiveZombies3TutorialStep::Target() const { return ZombieSpawn3; }
const std::string& CityKillAllZombies1TutorialStep::Target() const { return ZombieSpawn1; }
const std::string& CityKillAllZombies2TutorialStep::Target() const { return ZombieSpawn2; }
const std::string& CityKillAllZombies3TutorialStep::Target() const { return ZombieSpawn3; }

// --- CityTapTurretAttackTutorialStep ---

void CityTapTurretAttackTutorialStep::Enter() { Extensions::StartPointAt(_dudero, CityTurret::AttackButton); }

void CityTapTurretAttackTutorialStep::Exit() { Extensions::StopPointAt(_dudero, CityTurret::AttackButton); }

// The window is tested before the button, so a button still selected in an inactive window gives
// Failed, not Success. With the window active but no button found, the step stays InProgress.
EPathProcessResult CityTapTurretAttackTutorialStep::Execute() {
    const DuderoEntity* window = Extensions::Find(_dudero, CityTurret::Window);
    if (window == nullptr || !window->isActive()) return EPathProcessResult::Failed;
    const DuderoEntity* button = Extensions::Find(_dudero, CityTurret::AttackButton);
    return button != nullptr && button->isSelected() ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

// --- the kill steps ---

EPathProcessResult ACityKillAllZombiesTutorialStep::Execute() {
    // The spawner is checked before the family counts its kills: a missing spawner, one without a
    // signal or one whose signal is inactive gives Failed even if the family would have reported
    // Success.
    const StructureEntity* spawner = GetEntityWithName(_structures, Target());
    if (spawner == nullptr || !spawner->hasSignal() || !spawner->signal().IsActive()) return EPathProcessResult::Failed;
    return AKillAllBySpawnPointTutorialStep::Execute();
}

// Guidance is refreshed on each call and never alters the result, which comes from the base class
// at the end. The button is written only when it is found visible, so repeated calls don't set the
// flag again.
EPathProcessResult CityKillAllZombies1TutorialStep::Execute() {
    if (DuderoEntity* button = Extensions::Find(_dudero, CityTurret::CloseButton);
        button != nullptr && button->isVisible())
        button->isVisible(false);
    StructureEntity* turret = GetEntityWithName(_structures, CityTurret::Structure);
    // A turret that is missing or has no id counts as out of reach. The arrow is then aimed only
    // if there is a turret with a position to aim at.
    const bool inReach = turret != nullptr && turret->hasId() && _navigator.AreInStructureRadius(turret->id().Value);
    const bool arrowOn = _dudero.hasSceneArrow() && _dudero.sceneArrow().IsEnabled;
    if (!inReach) {
        // Aims only when the arrow is not already at the turret's position, so standing still
        // outside the radius does not re-aim it on each call. Once the player is inside, an
        // enabled arrow is reset one time and later calls find it off.
        if (turret != nullptr && turret->hasPosition() && !Going::IsArrowAt(_dudero, turret->position().Vector))
            Going::AimAt(_dudero, turret);
    } else if (arrowOn) {
        Extensions::ResetArrow(_dudero);
    }
    return ACityKillAllZombiesTutorialStep::Execute();
}

// Counterpart of the hiding done in the first wave's Execute; the second wave leaves the button as
// it is.
void CityKillAllZombies3TutorialStep::Exit() {
    ACityKillAllZombiesTutorialStep::Exit();
    SetCloseButtonVisible(_dudero, true);
}

// --- Ellie to the Cafe ---

void SendEllieToCafe(Npc::NpcContextProvider& npc) {
    // Both values are overwritten, so the second call, from step 5100, puts the record back to the
    // same state whatever happened to it after step 5065.
    NpcEntity* ellie = GetEntityWithNpcId(npc.Context(), Npc::NpcIdConstant::Ellie());
    if (ellie == nullptr) return;
    ellie->ReplaceWhereabouts(Cafe, CafePoint);
    ellie->ReplaceNpcState(Npc::ENpcState::QuestAvailable);
}

void CityFinalDialogueTutorialStep::Enter() {
    AOpenDialogueTutorialStep::Enter();
    SendEllieToCafe(_npc);
}

// --- CityAutoExitTurretTutorialStep ---

void CityAutoExitTurretTutorialStep::Enter() {
    // The visible flag is written after the close event, so it ends up true even if a listener
    // changes it while the event is being fired.
    _presenter.OnClose.Fire();
    _presenter.IsVisibleCloseButton.Value(true);
}

// --- CityEnableExitTutorialStep ---

void CityEnableExitTutorialStep::Enter() {
    // This is the same structure that step 5090 uses as its trigger target, so it has to be
    // activated before that step can be completed through it.
    if (Platform::Engine::SceneObject* exit = SceneObjectOf(GetEntityWithName(_structures, ExitName)))
        exit->SetActive(true);
}

// --- CityGoToExitTutorialStep ---

void CityGoToExitTutorialStep::Enter() {
    AEnterTriggerTutorialStep::Enter();
    // The helicopter with the blades is a separate structure from the exit trigger. Without a view
    // or the blades behaviour only the turning is lost; the walk to the exit still works.
    if (Platform::Engine::SceneObject* helicopter = SceneObjectOf(GetEntityWithName(_structures, Helicopter))) {
        if (auto* blades = helicopter->GetBehaviour<RotateHelicopterBladesBehaviour>()) blades->Enabled(true);
    }
}

EPathProcessResult CityGoToExitTutorialStep::Execute() {
    const GameEntity* player = _game.playerEntity();
    // This comes first so that an earlier visit to the Base cannot pass the step by itself: the
    // player must have a recorded collision as well.
    if (player == nullptr || !player->hasLastCollisionEnter()) return EPathProcessResult::InProgress;
    if (AEnterTriggerTutorialStep::Execute() == EPathProcessResult::Success) return EPathProcessResult::Success;
    // Reached when the family has not succeeded, for example when another trigger was entered. A
    // Total of 1.0 then passes the step, while 0.0 keeps it InProgress. A Failed from the family
    // also becomes one of these two results.
    return _statistics.GetEntry(VisitedBase).Total > 0.0 ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

// --- CityOpenComicsTutorialStep ---

void CityOpenComicsTutorialStep::Enter() {
    // Execute returns Success at once, so the step does not wait for the window to be closed.
    _opener.OpenWindow<Ui::Comics::ComicsWindow>(Tarvesk::Windows::EOpenWindowType::Default);
}

} // namespace Ecs::Tutorial::City
