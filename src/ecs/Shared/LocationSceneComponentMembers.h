#pragma once

#include "platform/ecs/Component.h"
#include "startup/scenes/keys/LocationId.h"

#include <string>
#include <string_view>

namespace Ecs::Shared {

// The hand-written members of Ecs.Shared.LocationSceneComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct LocationSceneComponentMembers : Fields {
    using Fields::Current;

    std::string ToString(std::string_view) const override { return "LocationScene " + Current.ToString(); }
};

} // namespace Ecs::Shared
