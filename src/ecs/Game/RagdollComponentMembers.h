#pragma once

#include "creatures/keys/ERagdollState.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.RagdollComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct RagdollComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override {
        return "RagdollActive[" + ::Ecs::Games::ToString(Value) + "]";
    }
};

} // namespace Ecs::Games
