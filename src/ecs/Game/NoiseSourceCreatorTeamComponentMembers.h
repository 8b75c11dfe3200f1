#pragma once

#include "combat/keys/Umpire/ETeam.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.NoiseSourceCreatorTeamComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct NoiseSourceCreatorTeamComponentMembers : Fields {
    using Fields::Value;

    operator ::Ecs::Umpire::ETeam() const { return Value; }
};

} // namespace Ecs::Games
