#pragma once

// The three ends of a defence on the ground: its start (the attackers join the location's
// population), and the win and the loss, which both clear the attack from the base and the map.

#include "ai/npc/CreatureSpawn.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Incident/IncidentFwd.h"
#include "ecs/Map/MapFwd.h"
#include "platform/di/Injection.h"
#include "progression/incidents/keys/IncidentSettingsEntries.h"

#include <string>
#include <vector>

namespace Ecs::Npc {
class NpcDatabase;
}
namespace Ecs::Incidents {
class MutantAttackSpawnGroupsCleaner;
}
namespace Saves {
class ISaveBridge;
}
namespace Shared {
class MapContextProvider;
}

namespace Ui::MutantAttack {

// What MutantAttackDefense keeps.
struct MutantAttackDefenseNeeds {
    GameContext& _game;
    const Ecs::Npc::NpcDatabase& _npcs;
    ::Saves::ISaveBridge& _saves;
};

class MutantAttackDefense : private Platform::Di::Keeps<MutantAttackDefenseNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;

    using Keeps::Keeps;

    // The attackers join the location's population, the incident gets its groups and an empty
    // count of the killed, then a save. An incident without an attack row is logged and left alone.
    void OnDefense(IncidentEntity& incident);
    // One group name per enemy row, in row order, duplicates kept; appends the spawns to the list.
    std::vector<std::string> CreateMutants(const Ecs::Incidents::MutantAttackEntry& entry,
                                           std::vector<Ecs::Games::CreatureSpawn>& creatures) const;
    // Throws "Character for id ..." for an NPC the database does not know.
    Ecs::Games::CreatureSpawn CreateNpc(const Ecs::Incidents::MutantAttackEnemySettings& enemy) const;
};

// Shared by the win and the loss: the ground cleared, the defence's components gone, the attack's
// point off the world map and the incident no longer active nor current.
class ClearMutantAttackProcessor {
public:
    using Injection = Platform::Di::Interfaces<>;

    // Only the base binds the cleaner, and only there is an attack on the ground: every other
    // gameplay scene makes this processor (the death window asks for it) with none.
    ClearMutantAttackProcessor(const std::vector<Ecs::Incidents::MutantAttackSpawnGroupsCleaner*>& cleaners,
                               ::Shared::MapContextProvider& map);

    void Clear(IncidentEntity& incident);

private:
    Ecs::Incidents::MutantAttackSpawnGroupsCleaner* _cleaner;
    MapContext& _map;
};

// What MutantAttackWin keeps.
struct MutantAttackWinNeeds {
    ClearMutantAttackProcessor& _clear;
};

class MutantAttackWin : private Platform::Di::Keeps<MutantAttackWinNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;

    using Keeps::Keeps;

    // Cleared, then Success.
    void OnWin(IncidentEntity& incident);
};

// What MutantAttackLose keeps.
struct MutantAttackLoseNeeds {
    ClearMutantAttackProcessor& _clear;
};

class MutantAttackLose : private Platform::Di::Keeps<MutantAttackLoseNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;

    using Keeps::Keeps;

    // Cleared, then no result type, so the base's time check no longer finds the attack.
    void OnLose(IncidentEntity& incident);
};

} // namespace Ui::MutantAttack
