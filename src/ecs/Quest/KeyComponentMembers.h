#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Quests {

// The hand-written members of Ecs.Quests.KeyComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct KeyComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "Key[" + Value + "]"; }
};

} // namespace Ecs::Quests
