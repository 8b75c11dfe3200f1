#pragma once

#include "ai/npc/keys/EAiType.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.ObsoleteAiTypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ObsoleteAiTypeComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override {
        return "ObsoleteAiType[" + ::Ecs::Games::ToString(Type) + "]";
    }
};

} // namespace Ecs::Games
