/*
 * Brings the map plan from its behaviour to the scene's listeners by way of the project's signal
 * bus. OnEnable starts Announce, which holds OnMapPlanLoadedSignal back until a handler is
 * subscribed, so the behaviour may start before the handler does. The handler's Initialize
 * subscribes to both signals, and each signal is then passed on to its own list of listeners.
 */
#include "world/map/scene/MapPlan.h"

#include "core/tasks/FireWhenSubscribed.h"
#include "platform/core/Exception.h"
#include "platform/tasks/Scheduler.h"
#include "services/logging/D.h"

#include <utility>

namespace Ecs::Maps {

MapPlanBehaviour::MapPlanBehaviour(Platform::Tasks::MainThreadScheduler& scheduler, BusSource projectBus)
    : _scheduler(scheduler), _projectBus(std::move(projectBus)) {}

void MapPlanBehaviour::OnEnable() {
    // A behaviour can be enabled more than once; without the flag each time would start another
    // announcement.
    if (_started) return;
    _started = true;
    _announcement = Announce();
    // A failing listener ends the map's start; said at once rather than when the task goes.
    _announcement.OnFailed([](std::exception_ptr error) {
        D::Exception("[MapPlanBehaviour]", Platform::Tasks::DescribeException(error));
    });
}

// The signal carries a pointer to this behaviour, so a wait still running has to end with it.
void MapPlanBehaviour::OnDestroy() { _lifetime.Cancel(); }

Platform::Tasks::Task<> MapPlanBehaviour::Announce() {
    // Only a subscribed handler builds the map.
    return Zelk::Extensions::FireWhenSubscribed(_scheduler, _projectBus, _lifetime.Token(), OnMapPlanLoadedSignal{this},
                                                _announced);
}

OnMapPlanLoadedSignalHandler::~OnMapPlanLoadedSignalHandler() { Dispose(); }

void OnMapPlanLoadedSignalHandler::Initialize() {
    // The check on the first signal stands for both, so the two have to be declared together.
    if (!_bus.IsDeclared<OnMapPlanLoadedSignal>()) {
        _bus.DeclareSignal<OnMapPlanLoadedSignal>();
        _bus.DeclareSignal<OnMapPlanInitializedSignal>();
    }
    // A second Initialize would otherwise overwrite the tokens, and Dispose could no longer end
    // the first subscriptions.
    if (_loadedToken != 0) return;
    _loadedToken =
        _bus.Subscribe<OnMapPlanLoadedSignal>([this](const OnMapPlanLoadedSignal& signal) { ProcessLoaded(signal); });
    _initializedToken = _bus.Subscribe<OnMapPlanInitializedSignal>(
        [this](const OnMapPlanInitializedSignal& signal) { ProcessInitialized(signal); });
}

void OnMapPlanLoadedSignalHandler::Dispose() {
    // The project bus outlives the scene, so the subscriptions are ended here and not by the bus.
    if (_loadedToken != 0) {
        [[maybe_unused]] const bool subscribed = _bus.Unsubscribe<OnMapPlanLoadedSignal>(_loadedToken);
        _loadedToken = 0;
    }
    if (_initializedToken != 0) {
        [[maybe_unused]] const bool subscribed = _bus.Unsubscribe<OnMapPlanInitializedSignal>(_initializedToken);
        _initializedToken = 0;
    }
}

void OnMapPlanLoadedSignalHandler::ProcessLoaded(const OnMapPlanLoadedSignal& signal) {
    if (signal.Plan == nullptr) throw Platform::Exception("[OnMapPlanLoadedSignalHandler] The signal carries no plan");
    for (IOnMapLoadedListener* listener : _loaded) listener->OnMapLoaded(*signal.Plan);
}

void OnMapPlanLoadedSignalHandler::ProcessInitialized(const OnMapPlanInitializedSignal&) {
    for (IOnMapInitializedListener* listener : _initialized) listener->OnMapInitialized();
}

} // namespace Ecs::Maps
