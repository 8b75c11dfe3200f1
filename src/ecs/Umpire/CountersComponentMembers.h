#pragma once

#include "platform/core/InsertionOrderedMap.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Umpire {

// The hand-written members of Ecs.Umpire.CountersComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct CountersComponentMembers : Fields {
    using Fields::Dictionary;

    operator const Platform::InsertionOrderedMap<std::string, std::int32_t>&() const { return Dictionary; }
};

} // namespace Ecs::Umpire
