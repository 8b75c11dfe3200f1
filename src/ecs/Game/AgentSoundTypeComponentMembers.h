#pragma once

#include "creatures/sound/keys/Sound/EAgentSoundType.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.AgentSoundTypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct AgentSoundTypeComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override {
        return "AgentSoundType[" + ::Ecs::Sound::ToString(Type) + "]";
    }
    operator ::Ecs::Sound::EAgentSoundType() const { return Type; }
};

} // namespace Ecs::Games
