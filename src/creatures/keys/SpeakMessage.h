#pragma once

#include "creatures/keys/EMessageType.h"

#include <string>

namespace Ecs::Games {

// A queued speech-bubble message: a localization key, or finished text when Localized.
struct SpeakMessage {
    EMessageType Type{};
    std::string Value{};
    bool Localized{};
    float Duration{};
};

} // namespace Ecs::Games
