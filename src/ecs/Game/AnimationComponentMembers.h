#pragma once

#include "commands/keys/Ecs/Humans/Enums/EHumanAnimatorAction.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.AnimationComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct AnimationComponentMembers : Fields {
    using Fields::Action;

    std::string ToString(std::string_view) const override {
        return "AnS[" + ::Ecs::Humans::Enums::ToString(Action) + "]";
    }
    operator ::Ecs::Humans::Enums::EHumanAnimatorAction() const { return Action; }
};

} // namespace Ecs::Games
