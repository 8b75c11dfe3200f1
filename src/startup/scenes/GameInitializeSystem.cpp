/*
 * Fills the game context once a scene becomes Loaded: a world camera, the player, an inventory
 * camera and the holder of a virtual container. The start point comes from the preferences when
 * one is saved for the current location, otherwise from the Shared player's stored place. After a
 * delay the visible actions are announced again, but only at the base. That delayed part runs as a
 * coroutine tied to _lifetime, while everything before it happens within the call.
 */
#include "startup/scenes/GameInitializeSystem.h"

#include "core/ids/InstanceIdGenerator.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Actions/ActionsMatcher.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "items/entities/containers/EntityContainersFactory.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "platform/engine/Preferences.h"
#include "services/logging/D.h"
#include "startup/scenes/SceneNames.h"
#include "startup/scenes/keys/SpawnPointKeys.h"

#include <cmath>

namespace Ecs::Obsolete {

using Zelk::Scenes::ESceneState;

GameInitializeSystem::GameInitializeSystem(const GameInitializeSystemNeeds& needs) : Keeps(needs) {}

// Rounds down to a quarter turn, also below zero: 135 gives 90, 89 gives 0 and -30 gives -90.
float GameInitializeSystem::CameraAngle(float startAngle) { return std::floor(startAngle / 90.0f) * 90.0f; }

void GameInitializeSystem::OnSceneStateChanged(SceneEntity& /*scene*/, ESceneState state) {
    if (state != ESceneState::Loaded) return;
    const std::optional<Games::StartPoint> saved = SavedSpawnPoint();
    // Camera and player are made from this one value, so they start at the same place. The player
    // keeps the exact angle, while the camera's is rounded by CameraAngle.
    const Games::StartPoint start = saved ? *saved : _startPosition.StartPositionAndRotation();
    CreateCamera(start.Position, start.Rotation);
    CreatePlayer(start.Position, start.Rotation);
    CreateInventoryCamera();
    CreateVirtualContainer();

    Platform::Tasks::Task<> reannounce = ReannounceActionsLater();
    // A task that has already ended needs no owner; one still waiting is handed to the lifetime
    // token below.
    if (reannounce.IsDone()) return;
    reannounce.Own(_lifetime.Token());
    // Nothing awaits this task, so its failure is logged here or it would go unnoticed.
    reannounce.OnFailed([](std::exception_ptr error) {
        D::Error("[GameInitializeSystem]",
                 "Re-announcing the actions failed: " + Platform::Tasks::DescribeException(error));
    });
}

std::optional<Games::StartPoint> GameInitializeSystem::SavedSpawnPoint() const {
    SharedEntity* sharedPlayer = _shared.Context().playerEntity();
    // The keys are built from currentLocation, which is a different component from the location
    // that ReannounceActionsAtBase reads.
    if (sharedPlayer == nullptr || !sharedPlayer->hasCurrentLocation()) return std::nullopt;
    const std::string location = sharedPlayer->currentLocation().Name.Value();
    namespace Keys = Games::SpawnPointKeys;
    // The marker tells a saved point from none, which the coordinates cannot do: a point saved at
    // (0, 0, 0) is still used. The location is part of each key, so every location keeps its own
    // point.
    if (!_preferences.HasKey(Keys::Marker(PlayerPrefab, location))) return std::nullopt;
    return Games::StartPoint{{_preferences.GetFloat(Keys::X(PlayerPrefab, location)),
                              _preferences.GetFloat(Keys::Y(PlayerPrefab, location)),
                              _preferences.GetFloat(Keys::Z(PlayerPrefab, location))},
                             _preferences.GetFloat(Keys::Angle(PlayerPrefab, location))};
}

void GameInitializeSystem::CreateCamera(const Platform::Vector3& position, float angle) {
    GameEntity* camera = _game.CreateEntity();
    camera->AddId(Gaming::InstanceIdGenerator::GetNext());
    camera->AddPrefab(CameraPrefab);
    camera->AddPosition(position);
    camera->AddRotation(CameraAngle(angle));
    camera->isCamera(true);
    camera->isZoomLocked(true);
}

void GameInitializeSystem::CreatePlayer(const Platform::Vector3& position, float angle) {
    GameEntity* player = _game.CreateEntity();
    // The new id and the start point go in through this call, so unlike for the cameras none of
    // them is added here. The components below are those particular to the player.
    Games::GameContextExtensions::FillCharacter(*player, position, angle, PlayerPrefab, true);
    player->isPlayer(true);
    player->AddCharacter(PlayerPrefab);
    player->AddAnimationWeapon(Games::EWeaponAnimationType::Fists);
    player->AddAnimationWeaponState(Shared::EWeaponType::Fists, Shared::EWeaponType::None);
    player->isCameraTarget(true);

    // The very component object of the Shared player, so a change to the look shows on both.
    SharedEntity* sharedPlayer = _shared.Context().playerEntity();
    if (sharedPlayer != nullptr && sharedPlayer->hasSkin()) {
        player->AddComponent(GameComponentsLookup::Skin, &sharedPlayer->skin());
    } else {
        // Nothing to share: the look's views wait for a skin instead of reading a missing one.
        D::Error("[GameInitializeSystem]", "The Shared player has no skin; the player is made without one");
    }
    player->AddClothes(Shared::EBodyMask::None, 0, 0, 0, 0, 0, 0, 0);

    player->AddCoordinate(InstanceId::None(), InstanceId::None(), 0);
    player->AddVisibility(1.0f);
    player->AddTeam(Umpire::ETeam::Player);
    player->AddCharacterType(Games::ECharacterType::Human);
    player->AddHostileTeams({Umpire::ETeam::Alpha, Umpire::ETeam::Bravo, Umpire::ETeam::Delta});
    player->AddLoudness(0.0f, 1.0f);
    player->isAutoCrouch(false);
    player->AddNearestEnemies({});
    player->AddName(PlayerPrefab);
    player->AddPursueWeight(1.0f);
    player->AddCurrentPursueWeight({});
    player->AddPushForce(0.25f);
    player->AddPushRadius(0.5f);
    player->AddAttackTargetsInRadius({});
    player->AddTargetPoints({});
    player->AddTargetPointType(Games::ECharacterTargetPointType::PlayerTarget);
    player->isInCameraFrustum(true);
    player->isVisible(true);
    player->isIgnoreNpcPushForce(true);
}

void GameInitializeSystem::CreateInventoryCamera() {
    GameEntity* camera = _game.CreateEntity();
    camera->AddId(Gaming::InstanceIdGenerator::GetNext());
    camera->AddPrefab(InventoryCameraPrefab);
    // Unlike the world camera it does not depend on the start point, and it is made inactive, so
    // other code has to switch it on.
    camera->AddPosition(Platform::Vector3{0.0f, 0.0f, 0.0f});
    camera->AddRotation(0.0f);
    camera->isOrganizerCamera(true);
    camera->isActive(false);
}

void GameInitializeSystem::CreateVirtualContainer() {
    GameEntity* holder = _game.CreateEntity();
    // Kept in a local because two entities need the same value: the holder carries it as its id,
    // and the container made below is linked to it. Drawing a second id for the link would leave
    // the container pointing at no holder.
    const InstanceId id = Gaming::InstanceIdGenerator::GetNext();
    holder->AddId(id);
    holder->isVirtualContainer(true);
    StorekeeperEntity* container = _containers.Create(VirtualContainerSize, Storekeeper::EContainerType::Virtual);
    Storekeeper::StorekeeperContextExtension::LinkTo(*container, id);
}

Platform::Tasks::Task<> GameInitializeSystem::ReannounceActionsLater() {
    // The wait counts real time and takes the lifetime token, so cancelling _lifetime can end it
    // early.
    co_await _scheduler.WaitMilliseconds(ReannounceMilliseconds, Platform::Tasks::ETimeKind::Real, _lifetime.Token());
    ReannounceActionsAtBase();
}

void GameInitializeSystem::ReannounceActionsAtBase() {
    const SharedEntity* player = _shared.Context().playerEntity();
    // Checked after the delay and not before it, since the player or the location may have changed
    // meanwhile.
    if (player == nullptr || !player->hasLocation()) return;
    if (player->location().Name.ToString() != Databases::LocationName::Base) return;
    // A copy: a listener may add or remove actions while it is told.
    _actions.GetGroup(ActionsMatcher::ActionVisibility()).GetEntities(_buffer);
    for (ActionsEntity* action : _buffer) {
        // Tested for each action at its turn, because a listener told about an earlier one may
        // have disabled this action or removed its visibility since the copy was taken. The
        // visibility is read below only while it is present.
        if (action->isEnabled() && action->hasActionVisibility()) {
            // The value stays the same; replacing it with itself is what makes the listeners hear
            // of it again.
            action->ReplaceActionVisibility(action->actionVisibility().Type);
        }
    }
    // The buffer is a member, so it is emptied to keep no pointers to actions that may be
    // destroyed before the next use.
    _buffer.clear();
}

} // namespace Ecs::Obsolete
