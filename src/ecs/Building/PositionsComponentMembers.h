#pragma once

#include "platform/ecs/Component.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace Ecs::Building {

// The hand-written members of Ecs.Building.PositionsComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct PositionsComponentMembers : Fields {
    using Fields::Positions;

    operator const std::vector<Platform::Vector3>&() const { return Positions; }
};

} // namespace Ecs::Building
