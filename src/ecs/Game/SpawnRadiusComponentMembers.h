#pragma once

#include "ecs/Game/GameTexts.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.SpawnRadiusComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct SpawnRadiusComponentMembers : Fields {
    using Fields::IgnoreRadius;
    using Fields::Radius;

    std::string ToString(std::string_view) const override {
        return "SpawnRadius[" + ::Ecs::Games::Texts::Number(IgnoreRadius) + ", " + ::Ecs::Games::Texts::Number(Radius) +
               "]";
    }
};

} // namespace Ecs::Games
