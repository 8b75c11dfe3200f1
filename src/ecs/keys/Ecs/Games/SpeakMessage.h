#pragma once

// Least stand-in: the Game components need this type now; its subsystem completes it.

#include <string>

namespace Ecs::Games {

// A queued speech-bubble message.
struct SpeakMessage {
    std::string Value{};
};

} // namespace Ecs::Games
