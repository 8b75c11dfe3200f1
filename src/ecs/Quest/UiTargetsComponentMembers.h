#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Quests {

// The hand-written members of Ecs.Quests.UiTargetsComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct UiTargetsComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "UiTargets[" + std::to_string(Value.size()) + "]"; }
    operator const std::vector<std::string>&() const { return Value; }
};

} // namespace Ecs::Quests
