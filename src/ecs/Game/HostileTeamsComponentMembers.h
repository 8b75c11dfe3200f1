#pragma once

#include "combat/keys/Umpire/ETeam.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.HostileTeamsComponent.
// Plain equality with a listed team: a combined value matches only an entry holding exactly it.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct HostileTeamsComponentMembers : Fields {
    using Fields::List;

    bool IsHostileTo(::Ecs::Umpire::ETeam targetTeam) const {
        for (::Ecs::Umpire::ETeam team : List) {
            if (team == targetTeam) return true;
        }
        return false;
    }
};

} // namespace Ecs::Games
