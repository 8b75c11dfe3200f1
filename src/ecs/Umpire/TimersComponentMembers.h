#pragma once

#include "platform/core/InsertionOrderedMap.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Umpire {

// The hand-written members of Ecs.Umpire.TimersComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct TimersComponentMembers : Fields {
    using Fields::Dictionary;

    operator const Platform::InsertionOrderedMap<std::string, std::int64_t>&() const { return Dictionary; }
};

} // namespace Ecs::Umpire
