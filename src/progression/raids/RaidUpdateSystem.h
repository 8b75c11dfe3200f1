#pragma once

// The daily change of raid at the home base.

#include "ecs/ProjectContextProviders.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"

namespace Platform::Services {
class ILocalClock;
}
namespace Ecs {
class IClock;
}

namespace Ecs::Raids {

class RaidDatabase;

// What RaidUpdateSystem keeps.
struct RaidUpdateSystemNeeds {
    ::Shared::RaidContextProvider& _raids;
    const ::Ecs::IClock& _clock;
    const Platform::Services::ILocalClock& _localClock;
    const RaidDatabase& _database;
};

// Once the stored change has come, the next one is set a local day after it at the reset hour,
// today's raid moves on by one (back to the first after the last) and the entries of the new raid
// can be played again. One step a frame: after days away the queue moves once for each missed day.
class RaidUpdateSystem final : public ::Ecs::AExecuteSystem, private Platform::Di::Keeps<RaidUpdateSystemNeeds> {
public:
    using Keeps::Keeps;

    void Execute() override;
};

} // namespace Ecs::Raids
