#pragma once

#include "ecs/Structure/StructureTexts.h"
#include "platform/ecs/Component.h"
#include "world/stations/keys/Ingredient.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.StoredItemsComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct StoredItemsComponentMembers : Fields {
    using Fields::Items;

    std::string ToString(std::string_view) const override {
        return "StoredItems:" + std::to_string(::Ecs::Structures::Texts::CountOf(Items));
    }
    operator const std::shared_ptr<std::vector<::Blueprints::Ingredient>>&() const { return Items; }
};

} // namespace Ecs::Structures
