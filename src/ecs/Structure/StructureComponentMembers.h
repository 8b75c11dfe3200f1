#pragma once

#include "ecs/Structure/StructureTexts.h"
#include "platform/ecs/Component.h"
#include "world/structures/keys/EStructureType.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.StructureComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct StructureComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override {
        return "Structure[" + ::Ecs::Structures::Texts::StructureTypeText(Type) + "]";
    }
    operator ::Ecs::Structures::EStructureType() const { return Type; }
};

} // namespace Ecs::Structures
