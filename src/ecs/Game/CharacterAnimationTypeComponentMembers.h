#pragma once

#include "creatures/keys/ECharacterAnimationType.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.CharacterAnimationTypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct CharacterAnimationTypeComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override {
        return "CharacterAnimationType[" + ::Ecs::Games::ToString(Type) + "]";
    }
};

} // namespace Ecs::Games
