#pragma once

#include "ecs/Structure/StructureTexts.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.RadiusComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct RadiusComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override {
        return "Radius[" + ::Ecs::Structures::Texts::Fixed1(Value) + "]";
    }
    operator float() const { return Value; }
};

} // namespace Ecs::Structures
