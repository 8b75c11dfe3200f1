#pragma once

#include "core/ids/InstanceId.h"
#include "platform/core/InsertionOrderedMap.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.CurrentPursueWeightComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct CurrentPursueWeightComponentMembers : Fields {
    using Fields::Dictionary;

    operator const ::Platform::InsertionOrderedMap<::InstanceId, float>&() const { return Dictionary; }
};

} // namespace Ecs::Games
