/*
 * Turns the active chapter's saved index into the state of the City scene. Initialize holds the
 * chapter and starts SetUp, which waits for the camera and the player, then reads the index again
 * and hands that one number to the helpers, so they agree on a step even if the chapter moves on.
 * Helpers that must wait run as separate routines on a shared token, so a slow one does not hold
 * up the rest. Unload cancels that token before it undoes shared state.
 */
#include "progression/tutorial/initializers/CityTutorialInitializer.h"

#include "ai/npc/NpcDatabase.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/tasks/Scheduler.h"
#include "services/logging/D.h"
#include "ui/elements/scene/RainPool.h"
#include "ui/hud/organizer/OrganizerHudPanel.h"

#include <memory>
#include <utility>
#include <vector>

namespace Ecs::Duderos::Tutorial {

CityTutorialInitializer::~CityTutorialInitializer() {
    // End comes first: DestroyCancelled drops the routines whose token is already cancelled. They
    // use this object's members, so none may resume after it is gone.
    _lifetime.End();
    _scheduler.DestroyCancelled();
}

void CityTutorialInitializer::Initialize() {
    // Done even when no chapter is found: a set-up still waiting from an earlier call ends here,
    // and a token cancelled by Unload is replaced by a live one.
    _lifetime.Renew();
    SharedEntity* chapter = ActiveChapter(_shared);
    // No chapter under way: nothing of it to rebuild.
    if (chapter == nullptr) return;
    _chapter.Reset(chapter);
    Start(SetUp(_lifetime.Token()), Tag);
}

Platform::Tasks::Task<> CityTutorialInitializer::SetUp(Platform::Tasks::CancellationToken token) {
    using Ecs::Shared::EHudOrganizerButton;
    // A finished chapter leaves the organizer as it is: hidden there, the blueprints and mutations
    // buttons would never come back in the City.
    if (SavedIndex(_chapter.Get()) == Complete) {
        _chapter.Reset();
        co_return;
    }
    HideOrganizerButtons(_organizer, {EHudOrganizerButton::Blueprints, EHudOrganizerButton::Mutations});
    co_await _scheduler.WaitForFrames(SettleFrames, token);
    // This wait has no retry limit; cancelling the token is the other way out.
    while (_game.cameraEntity() == nullptr || _umpire.playerEntity() == nullptr)
        co_await _scheduler.WaitForFrames(LookUpFrames, token);

    SharedEntity* chapter = _chapter.Get();
    // Read again because the chapter may have advanced, finished or gone during the waits. One
    // that is gone gives NeverEntered, the lowest number, and so the scene of the very beginning.
    const std::int32_t index = SavedIndex(chapter);
    _chapter.Reset();
    if (index == Complete) co_return;

    SetPlayerImmunity(_umpire, true);
    if (GameEntity* player = _game.playerEntity()) player->isAutoCrouch(false);

    // Index 2010 raises both blockers without the experience lock; 2016 to 3031 raises both and
    // adds the lock; 3033 has the lock and the second blocker; from 3036 on just the lock remains.
    if (index < 2016) {
        RaiseSignal(_structures, FirstMutantsBlocker, Tag);
    } else {
        AddExperienceBuff();
        if (index <= 3031) RaiseSignal(_structures, FirstMutantsBlocker, Tag);
    }
    if (index <= 3035) RaiseSignal(_structures, SecondMutantsBlocker, Tag);

    if (index <= 4054) Start(Rain(token), Tag);
    if (index <= 5024) Helicopter(index);

    Start(Walls(index, token), Tag);
    Start(Eva(index, token), Tag);
    Start(Ellie(token), Tag);
    QuietCityCharacters();

    // The machete is protected from breaking but is not in the blocked-use list below. If Unload
    // comes before this point, both lists are empty and it removes nothing.
    for (const char* item : {"Weapon.Machete", "Tool.Crowbar", "Resource.Electronic", "Resource.Wiring"})
        _lists.Unbreakable(item);
    for (const char* item : {"Tool.Crowbar", "Resource.Electronic", "Resource.Wiring"}) _lists.BlockedUse(item);
    _lists.AddTo(_items);

    Start(LockStructure(index, CrateRoomsUnlock, CrateRooms, token), Tag);
    HideExitButton();
}

void CityTutorialInitializer::AddExperienceBuff() { LockPlayerExperience(_umpire, _buffFactory); }

// The entity exists at once, but its rain object has to wait for a player with a live behaviour to
// serve as parent. The held reference shows afterwards whether the entity was removed meanwhile;
// if so, nothing is taken from the pool.
Platform::Tasks::Task<> CityTutorialInitializer::Rain(Platform::Tasks::CancellationToken token) {
    GameEntity* rain = _game.CreateEntity();
    rain->AddName(RainEntityName);
    Platform::Ecs::EntityRef<GameEntity> held{"CityTutorialInitializer", rain};
    for (;;) {
        GameEntity* player = _game.playerEntity();
        if (player != nullptr && player->hasBehaviour() && player->behaviour().Component.Get() != nullptr) break;
        co_await _scheduler.WaitForFrames(RainFrames, token);
    }
    if (!held->isEnabled()) co_return;
    Platform::Engine::SceneObject& parent = _game.playerEntity()->behaviour().Component->Owner();
    RainBehaviour& made = _rainPool.Get(&parent);
    held->ReplaceBehaviour(made.Owner().GetBehaviourRef(static_cast<Platform::Engine::ABehaviour&>(made)));
}

// At index 4039 the helicopter is hidden and the turret blocked; at 4040 the turret is left alone.
void CityTutorialInitializer::Helicopter(std::int32_t index) {
    if (StructureEntity* helicopter = ExpectStructure(_structures, ExitLocalization, Tag)) {
        Platform::Engine::ABehaviour* view =
            helicopter->hasBehaviour() ? helicopter->behaviour().Component.Get() : nullptr;
        if (view != nullptr) view->Owner().SetActive(false);
    }
    if (index <= 4039) {
        if (StructureEntity* turret = ExpectStructure(_structures, Turret, Tag)) turret->isBlocked(true);
    }
}

Platform::Tasks::Task<> CityTutorialInitializer::Walls(std::int32_t index, Platform::Tasks::CancellationToken token) {
    SharedEntity* player = _shared.Context().playerEntity();
    if (player == nullptr || !player->hasPosition() || player->position().Vector == Platform::Vector3::Zero())
        co_return;
    // Index 3030 raises no wall, 3040 the first and 3050 both, the second being looked for once
    // the first is found.
    if (index <= 3030) co_return;
    co_await AwaitWall(FirstWall, token);
    if (index >= 3050) co_await AwaitWall(SecondWall, token);
}

// Looks again each frame without a limit, unlike WaitForStructure. The name is kept by reference
// across the waits, so it must outlive the routine, as the static constants passed by Walls do.
Platform::Tasks::Task<> CityTutorialInitializer::AwaitWall(const std::string& name,
                                                           Platform::Tasks::CancellationToken token) {
    StructureEntity* wall = GetEntityWithName(_structures, name);
    while (wall == nullptr) {
        co_await _scheduler.WaitForFrames(1, token);
        wall = GetEntityWithName(_structures, name);
    }
    wall->ReplaceSignal(1.0);
}

Platform::Tasks::Task<> CityTutorialInitializer::Eva(std::int32_t index, Platform::Tasks::CancellationToken token) {
    GameEntity* eva = co_await WaitForCharacter(_game, _scheduler, EvaId, token);
    if (eva == nullptr) co_return;
    if (index < 2020) eva->ReplaceAnimationLong(::Ecs::Humans::Enums::EHumanAnimatorLongAction::Fear);
    if (index >= 3011 && index <= 3049) {
        if (GameEntity* player = _game.playerEntity(); player != nullptr && player->hasId())
            eva->ReplaceNpcPursueTarget(player->id().Value);
    }
    const auto& neutral = _npcDatabase.GetFriendship(::Ecs::Umpire::ETeam::Neutral);
    eva->ReplaceTeam(neutral.Id);
    eva->ReplaceHostileTeams(std::vector<::Ecs::Umpire::ETeam>(neutral.Hostile));
    HideHealthBars(_worldCanvas, *eva);
}

Platform::Tasks::Task<> CityTutorialInitializer::Ellie(Platform::Tasks::CancellationToken token) {
    GameEntity* ellie = co_await WaitForCharacter(_game, _scheduler, EllieId, token);
    if (ellie != nullptr) HideHealthBars(_worldCanvas, *ellie);
}

// Writes either state: with the crate rooms' unlock at 3080, index 3079 blocks them and 3080
// unblocks them.
Platform::Tasks::Task<> CityTutorialInitializer::LockStructure(std::int32_t index, std::int32_t unlock,
                                                               std::string name,
                                                               Platform::Tasks::CancellationToken token) {
    StructureEntity* structure = co_await WaitForStructure(_structures, _scheduler, std::move(name), token);
    if (structure != nullptr) structure->isBlocked(index < unlock);
}

void CityTutorialInitializer::QuietCityCharacters() {
    NpcContext& npc = _npc.Context();
    std::vector<NpcEntity*> inCity;
    for (NpcEntity* entity : GetEntitiesWithWhereabouts(npc, ::Plan::LocationId("Location.City")))
        inCity.push_back(entity);
    for (NpcEntity* entity : inCity) entity->ReplaceNpcState(::Ecs::Npc::ENpcState::None);
}

void CityTutorialInitializer::HideExitButton() {
    if (DuderoEntity* button = GetEntityWithName(_dudero, GoToExitButton)) {
        button->ReplaceBoolean(false);
    } else {
        D::Warning(std::string(Tag), "no interface element", GoToExitButton + ": the exit button stays");
    }
    _shared.Context().isDisableArrowDestinationAddress(true);
}

// The routines stop first, so none can apply its effect again after it was undone here. This also
// works after a set-up that left early: the player and the camera are checked for null, and empty
// lists remove nothing.
void CityTutorialInitializer::Unload() {
    _lifetime.End();
    _scheduler.DestroyCancelled();
    _chapter.Reset();
    if (GameEntity* camera = _game.cameraEntity()) camera->isRotationLocked(false);
    SetPlayerImmunity(_umpire, false);
    _shared.Context().isDisableArrowDestinationAddress(false);
    _lists.RemoveFrom(_items);
}

} // namespace Ecs::Duderos::Tutorial
