#pragma once

#include "ecs/Structure/StructureTexts.h"
#include "platform/ecs/Component.h"
#include "world/stations/keys/BlueprintId.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.WishListComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct WishListComponentMembers : Fields {
    using Fields::List;

    std::string ToString(std::string_view) const override {
        return "WishList:" + std::to_string(::Ecs::Structures::Texts::CountOf(List));
    }
    operator const std::shared_ptr<std::vector<::Blueprints::BlueprintId>>&() const { return List; }
};

} // namespace Ecs::Structures
