/*
 * Turns requests to walk into entities in the Command context. GoToOptimalExit, GoToPoint and
 * GoToTarget choose the point in their own ways and all end in CreateCommand. IsMoving on the
 * shared presenter holds back GoToOptimalExit alone; this code never sets it to true, and the die
 * listener sets it to false on death. FindExitPathAnalytics counts the exit searches and reports
 * the early ones.
 */
#include "ui/hud/exit/PlayerGotoModel.h"

#include "core/ids/InstanceIdGenerator.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/logging/D.h"
#include "world/structures/signals/location/OptimalExitFinder.h"

namespace Ui::Hud {

void FindExitPathAnalytics::SendFindAnalytics() {
    _statistics.IncrementValue(Key, 1.0);
    // Read after the increment, so the current search is included: the fourth search is sent as 4,
    // the fifth equals Cap and is sent as CapText, and the sixth matches neither branch.
    const auto count = _statistics.GetEntry(Key).Count;
    if (count < Cap)
        _analytics.Create(Key).SetParameter("Count", static_cast<std::int32_t>(count)).Flush();
    else if (count == Cap)
        _analytics.Create(Key).SetParameter("Count", CapText).Flush();
}

PlayerGotoModel::PlayerGotoModel(const PlayerGotoModelNeeds& needs, ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()) {}

void PlayerGotoModel::GoToOptimalExit() {
    if (_presenter.IsMoving.Value()) return;
    GameEntity* player = _game.playerEntity();
    if (player == nullptr) {
        D::Error("[PlayerGotoModel] No player to walk to the exit");
        return;
    }
    const Platform::Vector3 exit = _exits.FindOptimalExit(*player);
    Ecs::Games::GameContextExtensions::Speak(*player, Ecs::Games::EMessageType::Info, MoveToExit, false,
                                             MessageDuration);
    // No reachable exit gives the zero point; the walk goes there all the same.
    CreateCommand(exit);
    _analytics.SendFindAnalytics();
}

// IsMoving is not checked here, so a command is created even during a walk.
void PlayerGotoModel::GoToPoint(const Platform::Vector3& point) { CreateCommand(point); }

void PlayerGotoModel::GoToTarget() {
    const Platform::Vector3 point = GetPoint();
    // The zero vector is GetPoint's answer for no target, so it makes no command. The other two
    // entry points pass a zero point on.
    if (point != Platform::Vector3{}) CreateCommand(point);
}

// The scene arrow comes first. If it is missing, disabled or at the zero point, the position of
// the action named by the player's destination address is used, and failing that the zero vector.
Platform::Vector3 PlayerGotoModel::GetPoint() const {
    if (const DuderoEntity* arrow = _dudero.sceneArrowEntity()) {
        if (arrow->sceneArrow().IsEnabled && arrow->sceneArrow().Position != Platform::Vector3{})
            return arrow->sceneArrow().Position;
    }
    const SharedEntity* player = _shared.playerEntity();
    if (player != nullptr && player->hasDestinationAddress()) {
        const ActionsEntity* action = ::GetEntityWithName(_actions, player->destinationAddress().Target);
        if (action != nullptr && action->hasPosition()) return action->position().Vector;
    }
    return {};
}

void PlayerGotoModel::CreateCommand(const Platform::Vector3& point) {
    GameEntity* player = _game.playerEntity();
    // The id is required because it becomes the command's owner.
    if (player == nullptr || !player->hasId()) {
        D::Error("[PlayerGotoModel] No player to walk to", point.x, point.y, point.z);
        return;
    }
    CommandEntity& command = *_commands.CreateEntity();
    command.AddId(Gaming::InstanceIdGenerator::GetNext());
    command.AddOwner(player->id().Value);
    // The same action type is used whichever method asked for the walk, so only the position tells
    // the commands apart.
    command.AddInteractAction(Plan::EActionType::GoToExit);
    command.AddPosition(point);
}

void PlayerGotoModelDieListener::OnCreatePlayer() {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr) {
        D::Error("[PlayerGotoModelDieListener] A player was made but the Game context has none");
        return;
    }
    // Replace also works when the player already has a dead listener, which this one then
    // displaces.
    player->ReplaceOnDeadChangedListener(Ecs::Games::ListenerRef<IOnDeadChangedListener>(this));
}

void PlayerGotoModelDieListener::Dispose() {
    GameEntity* player = _game.playerEntity();
    // The listener may have been replaced since, so it is removed only if it still refers to this
    // object.
    if (player != nullptr && player->hasOnDeadChangedListener() && player->onDeadChangedListener().Reference.Is(this))
        player->RemoveOnDeadChangedListener();
}

void PlayerGotoModelDieListener::OnDeadChanged(GameEntity& entity) {
    // Only death changes the state; a change back to alive leaves IsMoving as it is.
    if (entity.isDead()) _presenter.IsMoving.Value(false);
}

} // namespace Ui::Hud
