#pragma once

#include "creatures/keys/ViewReferences.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.BehaviourComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BehaviourComponentMembers : Fields {
    using Fields::Component;

    operator const ::Ecs::Games::SceneBehaviourRef&() const { return Component; }
};

} // namespace Ecs::Structures
