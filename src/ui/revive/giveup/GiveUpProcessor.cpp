/*
 * Carries out a give-up in two stages: the punishment's losses leave the backpack, then the
 * listeners react. OnGiveUpListener does the common work and ends by sending the player to the
 * base, leaving a named notice in the shared context. ClearReviveOnBaseNoticeListener finds that
 * notice by the same name after the next location loads and marks it for destruction.
 */
#include "ui/revive/giveup/GiveUpProcessor.h"

#include "core/strategies/GenericStrategies.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/use/backpack/BackpackDamage.h"
#include "platform/di/SignalBus.h"
#include "services/analytics/reporters/trade/RaidAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/logging/D.h"
#include "startup/scenes/SceneNames.h"
#include "ui/revive/HealProcessor.h"
#include "ui/revive/giveup/PlayerBag.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <string>

namespace Ui::Death {

void GiveUpProcessorProcessor::GiveUp(const Dead::GiveUpPunishment& punishment) {
    TakeLosses(punishment);
    // The losses go first because OnGiveUpListener runs the backpack's death processing and starts
    // the journey.
    for (Dead::IOnGiveUpListener* listener : _listeners) listener->OnGiveUp();
}

void GiveUpProcessorProcessor::TakeLosses(const Dead::GiveUpPunishment& punishment) {
    const GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasId()) {
        D::Error(LogTag, "No player to take the losses from");
        return;
    }
    const InstanceId owner = player->id().Value;
    using Ecs::Storekeeper::EContainerType;
    const StorekeeperEntity* spine = PlayerBag::Container(_storekeeper, owner, EContainerType::Spine, LogTag);
    // A give-up with no backpack worn is ordinary and ends here silently; a missing container has
    // already been logged by PlayerBag::Container.
    if (spine == nullptr || PlayerBag::WornCell(*spine) == nullptr) return;
    const StorekeeperEntity* backpack = PlayerBag::Container(_storekeeper, owner, EContainerType::Backpack, LogTag);
    if (backpack == nullptr) return;
    for (const Blueprints::Ingredient& lost : punishment.Loses) {
        // Entries of zero or less are skipped, so Remove is asked only for positive amounts.
        if (lost.Quantity > 0) _stacks.Remove(backpack->container().Id, lost.Item, lost.Quantity);
    }
}

} // namespace Ui::Death

namespace Ui::Dead {

// A missing player skips only the strategy: the notice and the journey still follow, so the
// give-up leads to the base either way. The location signal is fired last, once the notice exists
// for the base to find.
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

// The entity is flagged, not removed on the spot, so it can still be found by name for a while.
// That is why OnGiveUp resets the flag on a notice it reuses. Without a notice nothing happens.
void ClearReviveOnBaseNoticeListener::OnLocationLoaded() {
    if (SharedEntity* notice = GetEntityWithName(_shared.Context(), OnGiveUpListener::NoticeName))
        notice->isDestroyed(true);
}

} // namespace Ui::Dead
