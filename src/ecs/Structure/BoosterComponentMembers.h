#pragma once

#include "items/storekeeper/ItemId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.BoosterComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BoosterComponentMembers : Fields {
    using Fields::Id;

    std::string ToString(std::string_view) const override { return "Booster[" + Id.ToString() + "]"; }
    operator const ::Zelk::Storekeeper::ItemId&() const { return Id; }
};

} // namespace Ecs::Structures
