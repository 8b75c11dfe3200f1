#pragma once

#include "ecs/Structure/StructureListeners.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.OnRotationChangedListenerComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct OnRotationChangedListenerComponentMembers : Fields {
    using Fields::Reference;

    operator ::Ecs::Structures::IOnRotationChangedListener*() const { return Reference; }
};

} // namespace Ecs::Structures
