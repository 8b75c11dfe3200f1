#include "world/structures/plan/PlanBehaviours.h"

#include "core/tasks/FireWhenSubscribed.h"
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
    // Only a subscribed handler builds the location.
    return Zelk::Extensions::FireWhenSubscribed(_scheduler, _projectBus, _lifetime.Token(), OnPlanLoadedSignal{this},
                                                _announced);
}

} // namespace Ecs::Structures
