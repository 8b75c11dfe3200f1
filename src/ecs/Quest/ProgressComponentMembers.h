#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Quests {

// The hand-written members of Ecs.Quests.ProgressComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ProgressComponentMembers : Fields {
    using Fields::Value;

    operator double() const { return Value; }
    // Progress runs from 0 to 1; reaching 1 means done.
    bool IsActive() const { return Value >= 1.0; }
};

} // namespace Ecs::Quests
