#pragma once

// Least stand-in: the ScenarioFsmState components need this type now; the scenario machine
// completes it with its conditions.

#include "core/ids/InstanceId.h"

#include <memory>

namespace Ecs::Scenario {

// One transition out of a scenario state, built per brain from its blueprint arrow.
class IScenarioFsmTransition {
public:
    virtual ~IScenarioFsmTransition() = default;
    // The id of the destination state entity.
    virtual ::InstanceId Destination() const = 0;
};

using ScenarioFsmTransitionRef = std::shared_ptr<const IScenarioFsmTransition>;

} // namespace Ecs::Scenario
