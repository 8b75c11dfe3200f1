#pragma once

#include "platform/ecs/Component.h"
#include "world/structures/keys/TimesOfDay/LocalIlluminationEntry.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.LocalIlluminationComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct LocalIlluminationComponentMembers : Fields {
    using Fields::Value;

    operator const ::Ecs::Structures::TimesOfDay::LocalIlluminationEntry&() const { return Value; }
};

} // namespace Ecs::Structures
