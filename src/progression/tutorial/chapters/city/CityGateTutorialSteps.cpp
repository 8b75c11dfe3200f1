/*
 * Walks the player to the gates, opens them, kills them, locks experience and brings Eva and the
 * camera in, one small step at a time. The steps share state through the ECS contexts and hold no
 * entity pointers: the gates are looked up by name again in each method that needs them. The
 * opening step puts a signal on the gates, and the two walking steps test that same signal before
 * their family's own logic, so gates already open end the walk early. Lookups may find nothing,
 * and the steps then skip their own work on the entity.
 */
#include "progression/tutorial/chapters/city/CityGateTutorialSteps.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/WorldPose.h"
#include "progression/tutorial/families/GoingGuidance.h"
#include "progression/tutorial/initializers/InitializerParts.h"
#include "world/structures/keys/EStructureState.h"
#include "world/structures/plan/LocationNavigator.h"

namespace Ecs::Tutorial::City {

namespace {

namespace Going = Duderos::Tutorial::Going;

// Accepts null so that the result of a lookup can be passed straight in; gates that are missing or
// carry no signal count as not open.
bool IsSignalActive(const StructureEntity* structure) {
    return structure != nullptr && structure->hasSignal() && structure->signal().IsActive();
}

// A creature may lack a behaviour component, and the component may hold no view, so each link is
// tested before the next is used. Null comes back if any is missing, including the creature
// itself.
Platform::Engine::SceneObject* SceneObjectOf(const GameEntity* creature) {
    if (creature == nullptr || !creature->hasBehaviour()) return nullptr;
    Platform::Engine::ABehaviour* view = creature->behaviour().Component.Get();
    return view != nullptr ? &view->Owner() : nullptr;
}

} // namespace

// --- 2004 ---

void CityGotoGateWaitJoystickTutorialStep::Enter() {
    Going::AimAt(_dudero, GetEntityWithName(_structures, LootStructure()));
    AHoldJoystickToMoveTutorialStep::Enter();
}

EPathProcessResult CityGotoGateWaitJoystickTutorialStep::Execute() {
    StructureEntity* gates = GetEntityWithName(_structures, LootStructure());
    if (IsSignalActive(gates)) return EPathProcessResult::Success;
    const GameEntity* player = _game.playerEntity();
    // Both positions must exist before the distance is measured. With a Radius of 2.5, a player 1
    // unit from the gates passes without touching the joystick, while one 10 units away falls
    // through to the family's hold check.
    if (gates != nullptr && gates->hasPosition() && player != nullptr && player->hasPosition() &&
        Structures::LocationNavigator::AreInRadius(gates->position().Vector, player->position().Vector, Radius))
        return EPathProcessResult::Success;
    return AHoldJoystickToMoveTutorialStep::Execute();
}

// --- 2005 ---

EPathProcessResult CityGotoGateTutorialStep::Execute() {
    if (IsSignalActive(GetEntityWithName(_structures, LootStructure()))) return EPathProcessResult::Success;
    return AGoToStructureTutorialStep::Execute();
}

// --- 2010 ---

void CityOpenGateTutorialStep::Enter() {
    // The family's Enter runs before the lookup can return early, so the pause is entered even
    // when there are no gates to open.
    APauseTutorialStep::Enter();
    StructureEntity* gates = GetEntityWithName(_structures, Name());
    if (gates == nullptr) return;
    gates->ReplaceSignal(1.0);
    gates->ReplaceStructureState(Structures::EStructureState::PickUpEnd);
}

void CityOpenGateTutorialStep::Exit() {
    APauseTutorialStep::Exit();
    // Looked up afresh because Enter keeps no pointer. The state thus goes from PickUpEnd, held
    // during the pause, to Used.
    if (StructureEntity* gates = GetEntityWithName(_structures, Name()))
        gates->ReplaceStructureState(Structures::EStructureState::Used);
}

// --- 2011 ---

void CityKillGateTutorialStep::Enter() {
    const StructureEntity* gates = GetEntityWithName(_structures, _name);
    if (gates == nullptr || !gates->hasId()) return;
    // The structure's id is also the key of its Game entity, which is what links the two contexts
    // here. Execute reports success regardless, so absent gates do not hold the chapter up.
    if (GameEntity* body = GetEntityWithId(_game, gates->id().Value)) body->isDead(true);
}

// --- 2015 ---

void CityLockExperienceTutorialStep::Enter() { Duderos::Tutorial::LockPlayerExperience(_umpire, _buffFactory); }

// --- 2020 ---

Platform::Vector3 CityEvaMoveToPointTutorialStep::Position() const {
    const GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasPosition()) return {};
    const Platform::Engine::SceneObject* object = SceneObjectOf(player);
    // Without a view the offset is an empty vector and the target is the player's own position.
    // With one, a player at (10, 0, 5) whose forward is (1, 0, 0) gives (11, 0, 5).
    const Platform::Vector3 forward = object != nullptr
                                          ? Platform::Engine::PoseOf(*object).rotation * Platform::Vector3::Forward()
                                          : Platform::Vector3{};
    return player->position().Vector + forward;
}

void CityEvaMoveToPointTutorialStep::Enter() {
    AAgentMoveToPointTutorialStep::Enter();
    GameEntity* eva = Games::GameContextExtensions::GetFirstNpc(_game, Eva);
    if (eva != nullptr && eva->hasAnimationLong()) eva->RemoveAnimationLong();
}

// --- 2030 ---

Games::TransformRef CityActivateGateCameraTutorialStep::Target() const {
    Platform::Engine::SceneObject* object = SceneObjectOf(Games::GameContextExtensions::GetFirstNpc(_game, Npc));
    return object != nullptr ? object->GetRef() : Games::TransformRef{};
}

} // namespace Ecs::Tutorial::City
