#pragma once

#include "core/ids/InstanceId.h"

namespace Ecs::Abilities {

// A component that points a graph at another state, so retargeting code treats them alike.
class ITargetComponent {
public:
    virtual ~ITargetComponent() = default;

    virtual void SetTarget(::InstanceId target) = 0;
};

} // namespace Ecs::Abilities
