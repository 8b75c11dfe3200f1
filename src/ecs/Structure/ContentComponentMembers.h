#pragma once

#include "platform/ecs/Component.h"
#include "world/stations/keys/Ingredient.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.ContentComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ContentComponentMembers : Fields {
    using Fields::List;

    operator const std::shared_ptr<std::vector<::Blueprints::Ingredient>>&() const { return List; }
};

} // namespace Ecs::Structures
