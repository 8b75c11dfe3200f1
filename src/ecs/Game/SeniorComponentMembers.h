#pragma once

#include "core/ids/InstanceId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.SeniorComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct SeniorComponentMembers : Fields {
    using Fields::Id;

    operator ::InstanceId() const { return Id; }
};

} // namespace Ecs::Games
