#pragma once

#include "platform/ecs/Component.h"
#include "progression/raids/keys/RaidId.h"

#include <string>
#include <string_view>

namespace Ecs::Raids {

// The hand-written members of Ecs.Raids.RaidComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct RaidComponentMembers : Fields {
    using Fields::Id;

    std::string ToString(std::string_view) const override { return "Raid[" + Id.ToString() + "]"; }
};

} // namespace Ecs::Raids
