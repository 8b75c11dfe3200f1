#pragma once

#include "platform/ecs/Component.h"
#include "startup/scenes/keys/SceneId.h"

#include <string>
#include <string_view>

namespace Ecs::Shared {

// The hand-written members of Ecs.Shared.SceneComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct SceneComponentMembers : Fields {
    using Fields::Current;

    std::string ToString(std::string_view) const override { return "Scene " + Current.ToString(); }
};

} // namespace Ecs::Shared
