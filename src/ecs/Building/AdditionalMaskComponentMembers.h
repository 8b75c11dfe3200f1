#pragma once

#include "platform/ecs/Component.h"
#include "world/building/keys/BoundsMaskExpressionNode.h"

#include <memory>
#include <vector>

namespace Ecs::Building {

// The hand-written members of Ecs.Building.AdditionalMaskComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct AdditionalMaskComponentMembers : Fields {
    using Fields::Array;

    // The shared array itself.
    operator const decltype(Fields::Array) & () const { return Array; }
};

} // namespace Ecs::Building
