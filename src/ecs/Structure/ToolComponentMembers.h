#pragma once

#include "ecs/Structure/StructureTexts.h"
#include "items/storekeeper/Tools/EToolType.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.ToolComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ToolComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override {
        return "Tool.[" + ::Ecs::Structures::Texts::ToolTypeText(Type) + "]";
    }
    operator ::Storekeeper::Tools::EToolType() const { return Type; }
};

} // namespace Ecs::Structures
