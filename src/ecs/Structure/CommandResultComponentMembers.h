#pragma once

#include "ecs/Structure/StructureTexts.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.CommandResultComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct CommandResultComponentMembers : Fields {
    using Fields::Success;

    std::string ToString(std::string_view) const override {
        return "CommandResult[" + ::Ecs::Structures::Texts::BoolText(Success) + "]";
    }
    operator bool() const { return Success; }
};

} // namespace Ecs::Structures
