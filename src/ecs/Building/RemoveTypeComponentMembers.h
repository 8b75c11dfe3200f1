#pragma once

#include "platform/ecs/Component.h"
#include "world/building/keys/ERemoveBuildingType.h"

#include <string>
#include <string_view>

namespace Ecs::Building {

// The hand-written members of Ecs.Building.RemoveTypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct RemoveTypeComponentMembers : Fields {
    using Fields::Type;

    operator ERemoveBuildingType() const { return Type; }
    std::string ToString(std::string_view) const override {
        return "RemoveType[" + Ecs::Building::ToString(Type) + "]";
    }
};

} // namespace Ecs::Building
