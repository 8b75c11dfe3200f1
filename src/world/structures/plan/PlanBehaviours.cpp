#include "world/structures/plan/PlanBehaviours.h"

#include "platform/di/SignalBus.h"
#include "platform/tasks/Scheduler.h"
#include "services/logging/D.h"

#include <utility>

namespace Ecs::Structures {

PlanBehaviour::PlanBehaviour(Platform::Tasks::MainThreadScheduler& scheduler, BusSource projectBus)
    : _scheduler(scheduler), _projectBus(std::move(projectBus)) {}

std::size_t PlanBehaviour::CountMaterials() const {
    constexpr std::size_t materials = 0;
    D::Log("[PlanBehaviour.Materials]", std::to_string(materials));
    return materials;
}

void PlanBehaviour::OnEnable() {
    if (_started) return;
    _started = true;
    _announcement = Announce();
    // A failing listener ends the load's sequence; said at once rather than when the task goes.
    _announcement.OnFailed(
        [](std::exception_ptr error) { D::Exception("[PlanBehaviour]", Platform::Tasks::DescribeException(error)); });
}

void PlanBehaviour::OnDestroy() { _lifetime.Cancel(); }

Platform::Tasks::Task<> PlanBehaviour::Announce() {
    const Platform::Tasks::CancellationToken token = _lifetime.Token();
    co_await _scheduler.WaitForFrames(1, token);
    // Only a subscribed handler builds the location: a declaration an earlier location left on the
    // project bus, with this scene's handler not yet subscribed, is waited past.
    for (;;) {
        Platform::Di::SignalBus* bus = _projectBus ? _projectBus() : nullptr;
        if (bus != nullptr && bus->IsDeclared<OnPlanLoadedSignal>() && bus->SubscriberCount<OnPlanLoadedSignal>() > 0) {
            _announced = true;
            bus->Fire(OnPlanLoadedSignal{this});
            co_return;
        }
        co_await _scheduler.WaitForFrames(1, token);
    }
}

} // namespace Ecs::Structures
