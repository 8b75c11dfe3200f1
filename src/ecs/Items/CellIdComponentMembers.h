#pragma once

#include "items/storekeeper/CellId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Storekeeper {

// The hand-written members of Ecs.Storekeeper.CellIdComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct CellIdComponentMembers : Fields {
    using Fields::Id;

    std::string ToString(std::string_view) const override { return "Cell[" + Id.ToString() + "]"; }
};

} // namespace Ecs::Storekeeper
