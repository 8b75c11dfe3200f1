#pragma once

#include "ecs/Structure/StructureListeners.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.OnFloatChangedListenerComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct OnFloatChangedListenerComponentMembers : Fields {
    using Fields::Reference;

    operator ::Ecs::Structures::IOnFloatChangedListener*() const { return Reference; }
};

} // namespace Ecs::Structures
