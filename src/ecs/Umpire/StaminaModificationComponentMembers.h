#pragma once

#include "platform/ecs/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Umpire {

// The hand-written members of Ecs.Umpire.StaminaModificationComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct StaminaModificationComponentMembers : Fields {
    using Fields::List;

    operator const std::shared_ptr<std::vector<float>>&() const { return List; }
};

} // namespace Ecs::Umpire
