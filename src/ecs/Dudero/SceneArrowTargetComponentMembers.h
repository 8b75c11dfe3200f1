#pragma once

#include "platform/ecs/Component.h"
#include "ui/guidance/keys/EAddressType.h"

#include <string>
#include <string_view>

namespace Ecs::Duderos {

// The hand-written members of Ecs.Duderos.SceneArrowTargetComponent.
// Prints the target alone: the arrow's state and the address kind are left out.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct SceneArrowTargetComponentMembers : Fields {
    using Fields::IsEnabled;
    using Fields::Target;
    using Fields::Type;

    std::string ToString(std::string_view) const override { return "SceneArrow[" + Target + "]"; }
};

} // namespace Ecs::Duderos
