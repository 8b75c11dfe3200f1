#pragma once

// The names the sound enumerations are written with in content, for the readers of the sound tables
// and of the plans. Kept apart from the enumerations, which every context includes.

#include "core/text/EnumText.h"
#include "creatures/sound/keys/Sound/EActionSoundName.h"
#include "creatures/sound/keys/Sound/EActionSoundType.h"
#include "creatures/sound/keys/Sound/EAgentSoundName.h"
#include "creatures/sound/keys/Sound/EAgentSoundType.h"

#include <string_view>

namespace Ecs::Sound {

inline bool TryParse(std::string_view name, EAgentSoundName& value) {
    return Ecs::Keys::EnumParse(name, value, AgentSoundNameMembers);
}
inline bool TryParse(std::string_view name, EAgentSoundType& value) {
    return Ecs::Keys::EnumParse(name, value, AgentSoundTypeMembers);
}
inline bool TryParse(std::string_view name, EActionSoundName& value) {
    return Ecs::Keys::EnumParse(name, value, ActionSoundNameMembers);
}
inline bool TryParse(std::string_view name, EActionSoundType& value) {
    return Ecs::Keys::EnumParse(name, value, ActionSoundTypeMembers);
}

} // namespace Ecs::Sound
