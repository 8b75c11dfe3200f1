#pragma once

#include "platform/ecs/Component.h"
#include "world/structures/keys/TimesOfDay/GlobalIlluminationEntry.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.GlobalIlluminationComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct GlobalIlluminationComponentMembers : Fields {
    using Fields::Value;

    operator const ::Ecs::Structures::TimesOfDay::GlobalIlluminationEntry&() const { return Value; }
};

} // namespace Ecs::Structures
