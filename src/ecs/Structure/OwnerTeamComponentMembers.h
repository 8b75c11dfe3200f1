#pragma once

#include "combat/keys/Umpire/ETeam.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.OwnerTeamComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct OwnerTeamComponentMembers : Fields {
    using Fields::Flags;

    operator ::Ecs::Umpire::ETeam() const { return Flags; }
};

} // namespace Ecs::Structures
