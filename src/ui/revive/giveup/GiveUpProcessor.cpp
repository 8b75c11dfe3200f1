#include "ui/revive/giveup/GiveUpProcessor.h"

#include "core/strategies/GenericStrategies.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/use/backpack/BackpackDamage.h"
#include "platform/di/SignalBus.h"
#include "services/analytics/reporters/trade/RaidAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/logging/D.h"
#include "startup/scenes/SceneNames.h"
#include "ui/revive/HealProcessor.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <string>

namespace Ui::Death {

namespace {

using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::StorekeeperContextExtension;

// Whether the first cell of the spine holds something; a missing spine is reported by the caller.
bool WearsBackpack(const StorekeeperEntity& spine) {
    if (!spine.hasCells() || !spine.cells().Array || spine.cells().Array->empty()) return false;
    const Zelk::Storekeeper::CellPtr& cell = spine.cells().Array->front();
    return cell && !cell->IsEmpty();
}

} // namespace

void GiveUpProcessorProcessor::GiveUp(const Dead::GiveUpPunishment& punishment) {
    TakeLosses(punishment);
    for (Dead::IOnGiveUpListener* listener : _listeners) listener->OnGiveUp();
}

void GiveUpProcessorProcessor::TakeLosses(const Dead::GiveUpPunishment& punishment) {
    const GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasId()) {
        D::Error(LogTag, "No player to take the losses from");
        return;
    }
    const InstanceId owner = player->id().Value;
    const StorekeeperEntity* spine =
        StorekeeperContextExtension::FindContainer(_storekeeper, owner, EContainerType::Spine);
    if (spine == nullptr) {
        D::Error(LogTag, "The player has no Spine container");
        return;
    }
    if (!WearsBackpack(*spine)) return;
    const StorekeeperEntity* backpack =
        StorekeeperContextExtension::FindContainer(_storekeeper, owner, EContainerType::Backpack);
    if (backpack == nullptr || !backpack->hasContainer()) {
        D::Error(LogTag, "The player wears a backpack but has no Backpack container");
        return;
    }
    for (const Blueprints::Ingredient& lost : punishment.Loses) {
        if (lost.Quantity > 0) _stacks.Remove(backpack->container().Id, lost.Item, lost.Quantity);
    }
}

} // namespace Ui::Death

namespace Ui::Dead {

void OnGiveUpListener::OnGiveUp() {
    _heal.HealPlayer(1.0f, false);
    _onDeath.Process();
    _statistics.IncrementValue(DeathKey, 1.0);
    if (GameEntity* player = _game.playerEntity())
        _strategy.Execute(*player);
    else
        D::Error(LogTag, "No player for the give-up commands");
    SharedContext& shared = _shared.Context();
    SharedEntity* notice = GetEntityWithName(shared, NoticeName);
    if (notice == nullptr) {
        notice = shared.CreateEntity();
        notice->AddName(NoticeName);
    }
    // One still on its way out of the last location is kept for this give-up.
    notice->isDestroyed(false);
    _signals.Fire(Ui::Hud::OnGotoLocation{Plan::LocationId(std::string(Ecs::Databases::LocationName::Base))});
}

void RaidOnGiveUpListener::OnGiveUp() { _analytics.DeathAndReturnToBase(); }

void ClearReviveOnBaseNoticeListener::OnLocationLoaded() {
    if (SharedEntity* notice = GetEntityWithName(_shared.Context(), OnGiveUpListener::NoticeName))
        notice->isDestroyed(true);
}

} // namespace Ui::Dead
