#pragma once

#include "commands/keys/Ecs/Humans/Enums/EStateStatus.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.AnimationStateComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct AnimationStateComponentMembers : Fields {
    using Fields::Status;

    std::string ToString(std::string_view) const override {
        return "AnState[" + ::Ecs::Humans::Enums::ToString(Status) + "]";
    }
};

} // namespace Ecs::Games
