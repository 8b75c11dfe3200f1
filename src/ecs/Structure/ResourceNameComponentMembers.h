#pragma once

#include "ecs/Structure/StructureTexts.h"
#include "platform/ecs/Component.h"
#include "world/structures/keys/EResourceName.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.ResourceNameComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ResourceNameComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override {
        return "ResourceName[" + ::Ecs::Structures::Texts::ResourceNameText(Value) + "]";
    }
    operator ::Ecs::Structures::EResourceName() const { return Value; }
};

} // namespace Ecs::Structures
