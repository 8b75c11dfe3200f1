#pragma once

#include "creatures/keys/ECharacterType.h"
#include "ecs/Game/GameTexts.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.CharacterTypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct CharacterTypeComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override {
        return "CharacterType[" + ::Ecs::Games::Texts::CharacterTypeText(Type) + "]";
    }
};

} // namespace Ecs::Games
