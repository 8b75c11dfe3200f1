#pragma once

#include "ai/npc/keys/EHealthBarShowType.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.HealthBarComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct HealthBarComponentMembers : Fields {
    using Fields::Type;

    bool IsVisible() const { return Type != ::Ecs::Games::EHealthBarShowType::Never; }
};

} // namespace Ecs::Games
