#pragma once

#include "core/ids/InstanceId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.VigilantTargetComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct VigilantTargetComponentMembers : Fields {
    using Fields::Id;

    std::string ToString(std::string_view) const override { return "VigilantTarget[" + Id.ToString() + "]"; }
    operator ::InstanceId() const { return Id; }
};

} // namespace Ecs::Games
