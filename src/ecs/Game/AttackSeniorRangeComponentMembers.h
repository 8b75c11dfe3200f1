#pragma once

#include "ecs/Game/GameTexts.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.AttackSeniorRangeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct AttackSeniorRangeComponentMembers : Fields {
    using Fields::Squared;
    using Fields::Value;

    std::string ToString(std::string_view) const override {
        return "AttackSeniorRange[" + ::Ecs::Games::Texts::Number(Value) + "]";
    }
};

} // namespace Ecs::Games
