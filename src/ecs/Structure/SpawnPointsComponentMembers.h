#pragma once

#include "platform/ecs/Component.h"
#include "world/structures/keys/PointEntry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.SpawnPointsComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct SpawnPointsComponentMembers : Fields {
    using Fields::List;

    operator const std::shared_ptr<std::vector<::Ecs::Structures::PointEntry>>&() const { return List; }
};

} // namespace Ecs::Structures
