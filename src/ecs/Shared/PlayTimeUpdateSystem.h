#pragma once

#include "ecs/ContextProviders.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/Time.h"

namespace Ecs::Shared {

// Adds each frame's scaled time to the Shared PlayTime. The runner skips execute systems while
// paused, and the time scale is 0 then, so paused time never counts.
class PlayTimeUpdateSystem : public Ecs::AExecuteSystem {
public:
    PlayTimeUpdateSystem(::Shared::SharedContextProvider& provider, Platform::Engine::ITime& time);

    void Execute() override;

private:
    SharedContext& _context;
    Platform::Engine::ITime& _time;
};

} // namespace Ecs::Shared
