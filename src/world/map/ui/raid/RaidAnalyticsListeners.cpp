#include "world/map/ui/raid/RaidAnalyticsListeners.h"

#include "ecs/Umpire/UmpireEntity.h"
#include "progression/raids/RaidInventory.h"
#include "services/analytics/reporters/trade/RaidAnalytics.h"
#include "startup/project/ApplicationSignals.h"
#include "world/structures/signals/location/ExitCommands.h"

namespace Ecs::Analytics {

void RaidMinimizeAnalytics::Initialize() {
    if (_subscribed) return;
    if (!_signals.IsDeclared<::Ecs::Installers::OnApplicationPauseSignal>())
        _signals.DeclareSignal<::Ecs::Installers::OnApplicationPauseSignal>().OptionalSubscriber();
    _pauseToken = _signals.Subscribe<::Ecs::Installers::OnApplicationPauseSignal>(
        [this](const ::Ecs::Installers::OnApplicationPauseSignal& signal) { OnPause(signal); });
    _subscribed = true;
}

void RaidMinimizeAnalytics::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    // A token already gone is as unsubscribed as it needs to be.
    (void)_signals.Unsubscribe<::Ecs::Installers::OnApplicationPauseSignal>(_pauseToken);
}

void RaidMinimizeAnalytics::OnPause(const ::Ecs::Installers::OnApplicationPauseSignal& signal) {
    if (!signal.IsPaused) return;
    const UmpireEntity* player = _umpire.playerEntity();
    if (player == nullptr) return;
    _analytics.Minimize(player->isDead());
}

void RaidExitAnalytics::Initialize() {
    if (_subscribed) return;
    if (!_signals.IsDeclared<::Ui::Hud::OnGotoLocation>())
        _signals.DeclareSignal<::Ui::Hud::OnGotoLocation>().OptionalSubscriber();
    _exitToken = _signals.Subscribe<::Ui::Hud::OnGotoLocation>([this](const ::Ui::Hud::OnGotoLocation&) {
        // Taken for the report that has no event yet; the controller's record is spent by it.
        _analytics.RaidResources(_inventory.GetCollectedLoot());
    });
    _subscribed = true;
}

void RaidExitAnalytics::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    // False when the bus let the token go already: nothing left to undo.
    (void)_signals.Unsubscribe<::Ui::Hud::OnGotoLocation>(_exitToken);
}

} // namespace Ecs::Analytics
