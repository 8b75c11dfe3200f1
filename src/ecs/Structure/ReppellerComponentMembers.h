#pragma once

#include "ecs/Structure/StructureTexts.h"
#include "platform/ecs/Component.h"
#include "world/structures/keys/ERepplerForm.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.ReppellerComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ReppellerComponentMembers : Fields {
    using Fields::Form;
    using Fields::PlayerOnly;

    std::string ToString(std::string_view) const override {
        return "Reppeller[" + ::Ecs::Structures::Texts::RepplerFormText(Form) + "]";
    }
};

} // namespace Ecs::Structures
