#pragma once

#include "platform/ecs/Component.h"
#include "world/building/keys/EBuildingFailingReason.h"

namespace Ecs::Building {

// The hand-written members of Ecs.Building.FailingReasonComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct FailingReasonComponentMembers : Fields {
    using Fields::Collisions;
    using Fields::Resources;

    // Both the site and the cost check passed.
    bool IsSuccess() const {
        return Collisions == EBuildingFailingReason::Success && Resources == EBuildingFailingReason::Success;
    }
};

} // namespace Ecs::Building
