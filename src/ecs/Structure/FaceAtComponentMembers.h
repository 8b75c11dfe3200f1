#pragma once

#include "ecs/Structure/StructureTexts.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.FaceAtComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct FaceAtComponentMembers : Fields {
    using Fields::From;
    using Fields::To;

    std::string ToString(std::string_view) const override {
        return "FaceAt[" + ::Ecs::Structures::Texts::Fixed1(To) + "]";
    }

    operator float() const { return To; }
};

} // namespace Ecs::Structures
