#pragma once

#include "platform/ecs/Component.h"
#include "world/structures/keys/TimesOfDay/LocalIlluminationId.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.LocalIlluminationIdComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct LocalIlluminationIdComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "LocalIlluminationId[" + Value.ToString() + "]"; }
    operator const ::Ecs::Structures::TimesOfDay::LocalIlluminationId&() const { return Value; }
};

} // namespace Ecs::Structures
