#pragma once

#include "combat/keys/Umpire/BranchId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Duderos {

// The hand-written members of Ecs.Duderos.BranchIdComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BranchIdComponentMembers : Fields {
    using Fields::Id;

    std::string ToString(std::string_view) const override { return "BranchId:[" + Id.ToString() + "]"; }
};

} // namespace Ecs::Duderos
