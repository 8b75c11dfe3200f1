#include "ai/npc/sensors/NpcExecuteSensorSystem.h"

#include "ecs/Game/GameContext.h"

#include <utility>

namespace Ecs::Npc {

NpcExecuteSensorSystem::NpcExecuteSensorSystem(GameContext& game, std::vector<IAgentSensorSystem*> sensors)
    : _game(game), _sensors(std::move(sensors)) {}

void NpcExecuteSensorSystem::Execute() {
    if (_game.isNpcPaused()) return;
    for (IAgentSensorSystem* sensor : _sensors) sensor->Execute();
}

} // namespace Ecs::Npc
