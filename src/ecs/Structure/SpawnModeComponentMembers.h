#pragma once

#include "ecs/Structure/StructureTexts.h"
#include "platform/ecs/Component.h"
#include "world/structures/keys/ESpawnMode.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.SpawnModeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct SpawnModeComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override {
        return "SpawnMode[" + ::Ecs::Structures::Texts::SpawnModeText(Value) + "]";
    }
    operator ::Ecs::Structures::ESpawnMode() const { return Value; }
};

} // namespace Ecs::Structures
