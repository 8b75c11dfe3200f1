#pragma once

// Least stand-in: the Game components need this type now; its subsystem completes it.

#include <string>

namespace Ecs::Games {

// A queued loot speech message.
struct SpeakLootMessage {
    std::string Value{};
};

} // namespace Ecs::Games
