#pragma once

#include "creatures/sound/keys/Audio/SoundId.h"
#include "creatures/sound/keys/Sound/EAgentSoundName.h"
#include "platform/core/InsertionOrderedMap.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.AgentSoundsComponent.
// The sound for a name, or SoundId::None when the creature has none; never adds the name.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct AgentSoundsComponentMembers : Fields {
    using Fields::Value;

    ::Audio::SoundId Get(::Ecs::Sound::EAgentSoundName name) const {
        const ::Audio::SoundId* found = Value.Find(name);
        return found ? *found : ::Audio::SoundId::None();
    }
};

} // namespace Ecs::Games
