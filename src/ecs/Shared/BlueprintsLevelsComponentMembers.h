#pragma once

#include "ecs/Shared/SharedCollections.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs {

// The hand-written members of Ecs.BlueprintsLevelsComponent.
// The level a blueprint has before any level is stored for it; a constant, not a field.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BlueprintsLevelsComponentMembers : Fields {
    using Fields::Opened;

    static constexpr int StartUnlockedLevel = 0;
};

} // namespace Ecs
