#pragma once

#include "commands/keys/Ecs/Humans/Enums/EHumanAnimatorLongAction.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.AnimationLongComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct AnimationLongComponentMembers : Fields {
    using Fields::Action;

    std::string ToString(std::string_view) const override {
        return "AnL[" + ::Ecs::Humans::Enums::ToString(Action) + "]";
    }
    operator ::Ecs::Humans::Enums::EHumanAnimatorLongAction() const { return Action; }
};

} // namespace Ecs::Games
