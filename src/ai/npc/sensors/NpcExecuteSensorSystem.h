#pragma once

#include "ai/npc/IAgentSensorSystem.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Ecs::Npc {

// Runs the creatures' senses once a frame, in binding order, so a brain always decides on this
// frame's perception. While the NPCs are paused nothing is sensed and every list keeps what it had.
class NpcExecuteSensorSystem final : public Ecs::AExecuteSystem {
public:
    NpcExecuteSensorSystem(GameContext& game, std::vector<IAgentSensorSystem*> sensors);

    void Execute() override;

private:
    GameContext& _game;
    std::vector<IAgentSensorSystem*> _sensors;
};

} // namespace Ecs::Npc
