#pragma once

#include "ecs/ContextProviders.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/Time.h"

namespace Ecs::Shared {

// What PlayTimeUpdateSystem keeps.
struct PlayTimeUpdateSystemNeeds {
    ::Shared::SharedContextProvider& _provider;
    Platform::Engine::ITime& _time;
};

// Adds each frame's scaled time to the Shared PlayTime. The runner skips execute systems while
// paused, and the time scale is 0 then, so paused time never counts.
class PlayTimeUpdateSystem : public Ecs::AExecuteSystem, private Platform::Di::Keeps<PlayTimeUpdateSystemNeeds> {
public:
    explicit PlayTimeUpdateSystem(const PlayTimeUpdateSystemNeeds& needs);

    void Execute() override;

private:
    SharedContext& _context;
};

} // namespace Ecs::Shared
