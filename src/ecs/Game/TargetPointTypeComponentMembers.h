#pragma once

#include "ai/npc/keys/ECharacterTargetPointType.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.TargetPointTypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct TargetPointTypeComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override {
        return "TargetPointType[" + ::Ecs::Games::ToString(Value) + "]";
    }
};

} // namespace Ecs::Games
