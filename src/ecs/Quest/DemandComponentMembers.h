#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Quests {

// The hand-written members of Ecs.Quests.DemandComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct DemandComponentMembers : Fields {
    using Fields::Value;

    operator double() const { return Value; }
};

} // namespace Ecs::Quests
