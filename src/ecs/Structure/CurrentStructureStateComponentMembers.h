#pragma once

#include "ecs/Structure/StructureTexts.h"
#include "platform/ecs/Component.h"
#include "world/structures/keys/EStructureState.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.CurrentStructureStateComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct CurrentStructureStateComponentMembers : Fields {
    using Fields::State;

    std::string ToString(std::string_view) const override {
        return "StructureState[" + ::Ecs::Structures::Texts::StructureStateText(State) + "]";
    }
    operator ::Ecs::Structures::EStructureState() const { return State; }
};

} // namespace Ecs::Structures
