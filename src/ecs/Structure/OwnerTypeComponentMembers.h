#pragma once

#include "ecs/Structure/StructureTexts.h"
#include "platform/ecs/Component.h"
#include "world/structures/keys/EOwnerType.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.OwnerTypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct OwnerTypeComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override {
        return "OwnerType[" + ::Ecs::Structures::Texts::OwnerTypeText(Type) + "]";
    }
    operator ::Ecs::Structures::EOwnerType() const { return Type; }
};

} // namespace Ecs::Structures
