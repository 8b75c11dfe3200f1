#pragma once

#include "ecs/Game/GameTexts.h"
#include "platform/ecs/Component.h"
#include "platform/math/Vector3.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.RagdollForceComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct RagdollForceComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override {
        return "RagdollForce[" + ::Ecs::Games::Texts::VectorText(Value) + "]";
    }
};

} // namespace Ecs::Games
