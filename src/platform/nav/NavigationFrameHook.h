#pragma once

#include "platform/core/Event.h"

namespace Platform::Engine {
class FrameLoop;
}

namespace Platform::Nav {

class NavigationService;

// Steps the service once per frame at the frame's end, after every kernel's late tick and GUI
// pass: a path started during a frame is still searching for the rest of that frame and is
// Returned from the next frame on. Unhooks itself when it goes.
class NavigationFrameHook {
public:
    NavigationFrameHook(Engine::FrameLoop& loop, NavigationService& service);
    ~NavigationFrameHook();
    NavigationFrameHook(const NavigationFrameHook&) = delete;
    NavigationFrameHook& operator=(const NavigationFrameHook&) = delete;

private:
    Engine::FrameLoop& _loop;
    Event<>::Token _token;
};

} // namespace Platform::Nav
