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
//
// The total is kept in a double: a float that sums 1/60 s frames runs fast from about 73 hours and
// stops growing at about 146. The component holds the float rounding of that total (as the save
// stores it); a value there that differs from the one last written was set by someone else (the
// save's load, a cheat) and is taken up as the new total.
class PlayTimeUpdateSystem : public Ecs::AExecuteSystem, private Platform::Di::Keeps<PlayTimeUpdateSystemNeeds> {
public:
    explicit PlayTimeUpdateSystem(const PlayTimeUpdateSystemNeeds& needs);

    void Execute() override;

private:
    SharedContext& _context;
    double _total = 0.0;
    float _written = 0.0f;
    bool _counting = false;
};

} // namespace Ecs::Shared
