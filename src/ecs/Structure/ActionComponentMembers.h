#pragma once

#include "commands/keys/Plan/EActionType.h"
#include "ecs/Structure/StructureTexts.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.ActionComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ActionComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override {
        return "Action[" + ::Ecs::Structures::Texts::ActionTypeText(Type) + "]";
    }
    operator ::Plan::EActionType() const { return Type; }
};

} // namespace Ecs::Structures
