/*
 * Runs the bound sensors one after another, or none of them while the context's NPC pause flag is
 * set.
 */
#include "ai/npc/sensors/NpcExecuteSensorSystem.h"

#include "ecs/Game/GameContext.h"

#include <utility>

namespace Ecs::Npc {

NpcExecuteSensorSystem::NpcExecuteSensorSystem(const NpcExecuteSensorSystemNeeds& needs) : Keeps(needs) {}

void NpcExecuteSensorSystem::Execute() {
    if (_game.isNpcPaused()) return;
    for (IAgentSensorSystem* sensor : _sensors) sensor->Execute();
}

} // namespace Ecs::Npc
