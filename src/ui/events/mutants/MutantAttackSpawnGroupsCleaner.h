#pragma once

#include "ecs/Game/GameFwd.h"
#include "ecs/Incident/IncidentFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"

#include <string>
#include <vector>

namespace Saves {
class ISaveBridge;
}

namespace Ecs::Incidents {

// What MutantAttackSpawnGroupsCleaner keeps.
struct MutantAttackSpawnGroupsCleanerNeeds {
    GameContext& _game;
    UmpireContext& _umpire;
    StructureContext& _structures;
    ::Saves::ISaveBridge& _saves;
};

// Ends a defence on the ground: no spawner brings more creatures, the attack's spawn points are
// free again and its remaining mutants die without dropping anything, then a save.
class MutantAttackSpawnGroupsCleaner : private Platform::Di::Keeps<MutantAttackSpawnGroupsCleanerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;

    using Keeps::Keeps;

    // An attack whose defence never started (no groups) is left alone, and nothing is saved.
    void Execute(IncidentEntity& incident);

private:
    // Every entry of the location, not only the attack's, stays in the list with nothing to spawn.
    void SetSpawnGroupsEmpty();
    void SetIncidentSpawnGroupsUnoccupied(const std::vector<std::string>& groups);
    void KillIncidentMutants(const std::vector<std::string>& groups);

    std::vector<GameEntity*> _buffer;
};

} // namespace Ecs::Incidents
