#pragma once

#include "platform/core/Result.h"

#include <cstdint>
#include <string>

namespace Behaviours {
class HeadlessInput;
}
namespace Platform::Di {
class Container;
}
namespace Platform::Nav {
class NavigationService;
}
namespace Platform::Ui {
class EventSystem;
}

namespace Ecs::Bootstrap::Script {

class IGameQueries;

// The game a script plays: its frames, its containers and its end. The main job plays the shipped
// game through it; tests play a scene of their own. What a script reads of the game's state it asks
// the queries; the containers are only for what its fingers touch (the input device, the elements).
class IScriptedGame {
public:
    virtual ~IScriptedGame() = default;

    // One frame; fails with why when the game stopped.
    virtual Platform::Result<> Frame() = 0;
    // The clock's fixed step, in seconds of game time.
    virtual double FrameSeconds() const = 0;
    // The questions the checks and the digest ask.
    virtual const IGameQueries& Queries() const = 0;
    // The project container; null before it started.
    virtual Platform::Di::Container* Project() = 0;
    // The current location's gameplay container; null while none is loaded.
    virtual Platform::Di::Container* Gameplay() = 0;
    // The current location's walkable paths, as the creatures find theirs; null where the location
    // has no walkable mesh.
    virtual Platform::Nav::NavigationService* Navigation() = 0;
    // Saves as the game saves before it quits, then quits; fails with why not.
    virtual Platform::Result<> SaveAndQuit() = 0;
    // The first error logged since the script began; empty while there is none.
    virtual std::string LoggedError() const = 0;
    // The frame that error came from, or -1 where the game does not tell.
    virtual std::int64_t LoggedErrorFrame() const { return -1; }
    // The interface's event system, which holds the selected object; null where the game has none.
    virtual Platform::Ui::EventSystem* Events() { return nullptr; }
};

} // namespace Ecs::Bootstrap::Script
