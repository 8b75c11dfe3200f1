/*
 * Turns a screen click into a single Goto command for the player. The click handler only stores a
 * destination and clears _isProcessed; the next Execute creates the command and sets the flag
 * again. Several clicks between two Execute calls therefore leave one command, to the last point.
 */
#include "commands/selection/PlayerGotoHandler.h"

#include "ai/navigation/NavGraphPathExtensions.h"
#include "camera/CameraModel.h"
#include "commands/keys/Plan/EActionType.h"
#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameEntity.h"
#include "platform/nav/ActiveNavigation.h"

namespace Ecs::Handlers {

PlayerGotoHandler::PlayerGotoHandler(const PlayerGotoHandlerNeeds& needs) : Keeps(needs) {}

// The subscribed lambda holds this, so the subscription must not outlive the handler. Dispose may
// already have run, which its empty-token test allows for.
PlayerGotoHandler::~PlayerGotoHandler() { Dispose(); }

void PlayerGotoHandler::Initialize() {
    if (_subscription) return;
    _subscription = _bus.Subscribe<Ui::Hud::OnScreenClickSignal>(
        [this](const Ui::Hud::OnScreenClickSignal& signal) { OnScreenClick(signal); });
}

void PlayerGotoHandler::Dispose() {
    if (!_subscription) return;
    // A token already gone is as unsubscribed as it needs to be.
    (void)_bus.Unsubscribe<Ui::Hud::OnScreenClickSignal>(*_subscription);
    _subscription.reset();
}

void PlayerGotoHandler::OnScreenClick(const Ui::Hud::OnScreenClickSignal& signal) {
    const GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasPosition()) return;
    const Platform::Vector3 ground = _camera.ToWorld(signal.Event.Position, player->position().Vector.y);
    // The click may land off the mesh, so the nearest point on it becomes the destination.
    _destination = _navigation.ClosestPointOnNavmesh(_active.Service(), ground);
    _isProcessed = false;
}

void PlayerGotoHandler::Execute() {
    if (_isProcessed) return;
    const GameEntity* player = _game.playerEntity();
    // The player left since the tap: the tap goes with it.
    if (player == nullptr || !player->hasId()) {
        _isProcessed = true;
        return;
    }
    CommandEntity& command = *_commands.CreateEntity();
    command.AddId(Gaming::InstanceIdGenerator::GetNext());
    // The command names its owner by id, which is why a player without one is turned away above.
    command.AddOwner(player->id().Value);
    command.AddInteractAction(::Plan::EActionType::Goto);
    command.AddPosition(_destination);
    _isProcessed = true;
}

void PlayerGotoHandler::DrawGizmos() const { _navigation.DrawGizmo(); }

} // namespace Ecs::Handlers
