#pragma once

#include "platform/core/Event.h"
#include "platform/engine/SceneObject.h"

namespace Platform::Engine {
class SceneHost;
}

namespace Platform::Nav {

class NavPath;

// A path finder placed on the object whose walks it plans: it tells its listeners every path it
// completes, and knows what follows those paths.
class ISeeker {
public:
    // Told with each completed path; the path is only readable during the call unless claimed.
    virtual Event<const NavPath&>& PathCompleted() = 0;
    // What walks the seeker's paths; null when nothing does.
    virtual Engine::ABehaviour* Follower() const = 0;

protected:
    ~ISeeker() = default;
};

// The first seeker on an active object of the loaded scenes, in load and hierarchy order; an empty
// handle when there is none.
Engine::Ref<ISeeker> FindSeeker(const Engine::SceneHost& host);

} // namespace Platform::Nav
