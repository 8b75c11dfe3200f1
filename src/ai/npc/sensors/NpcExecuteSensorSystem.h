#pragma once

#include "ai/npc/IAgentSensorSystem.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Ecs::Npc {

// What NpcExecuteSensorSystem keeps.
struct NpcExecuteSensorSystemNeeds {
    GameContext& _game;
    std::vector<IAgentSensorSystem*> _sensors;
};

// Runs the creatures' senses once a frame, in binding order, so a brain always decides on this
// frame's perception. While the NPCs are paused nothing is sensed and every list keeps what it had.
class NpcExecuteSensorSystem final : public Ecs::AExecuteSystem,
                                     private Platform::Di::Keeps<NpcExecuteSensorSystemNeeds> {
public:
    explicit NpcExecuteSensorSystem(const NpcExecuteSensorSystemNeeds& needs);

    void Execute() override;
};

} // namespace Ecs::Npc
