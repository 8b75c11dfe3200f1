#pragma once

#include "platform/ecs/Component.h"
#include "world/structures/keys/TimesOfDay/GlobalIlluminationId.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.GlobalIlluminationIdComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct GlobalIlluminationIdComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "GlobalIlluminationId[" + Value.ToString() + "]"; }
    operator const ::Ecs::Structures::TimesOfDay::GlobalIlluminationId&() const { return Value; }
};

} // namespace Ecs::Structures
