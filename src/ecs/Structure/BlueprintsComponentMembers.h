#pragma once

#include "ecs/keys/Blueprints/Blueprint.h"
#include "platform/ecs/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.BlueprintsComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BlueprintsComponentMembers : Fields {
    using Fields::List;

    operator const std::shared_ptr<std::vector<::Blueprints::BlueprintRef>>&() const { return List; }
};

} // namespace Ecs::Structures
