#pragma once

#include "platform/ecs/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.LastCommandComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct LastCommandComponentMembers : Fields {
    using Fields::Batch;

    std::string ToString(std::string_view) const override { return "LastCommand[" + std::to_string(Batch) + "]"; }
};

} // namespace Ecs::Games
