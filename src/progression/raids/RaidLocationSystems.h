#pragma once

// The systems of a raid location: enemies that chase the player, the raided base's stations offering
// nothing, the host's level, the barricade message, alarm groups turning on the player, the count of
// killed hosts, the killer's name on the death screen, the host's spawn order and the alarms.

#include "ai/npc/entities/NpcContextProvider.h"
#include "creatures/death/DeathKillerNameProvider.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "world/structures/containers/ContainerContent.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace Platform {
class IRandom;
}
namespace Zelk::Statistics {
class IStatistics;
}
namespace Ecs::Npc {
class NpcDatabase;
}

namespace Ecs::Raids {

// The spawn group of the raided base's owner.
inline constexpr const char* HostGroup = "Host";

// What RaidUpdateEnemySystem keeps.
struct RaidUpdateEnemySystemNeeds {
    GameContext& _game;
};

// Every angry creature heads for where the player is now.
class RaidUpdateEnemySystem final : public ::Ecs::AExecuteSystem,
                                    private Platform::Di::Keeps<RaidUpdateEnemySystemNeeds> {
public:
    explicit RaidUpdateEnemySystem(const RaidUpdateEnemySystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& _angry;
    std::vector<GameEntity*> _buffer;
};

// The stations of the raided base offer no actions: each structure that gets an action has the
// Raid operate bit on.
class RaidStationActionDisableSystem final : public ::Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit RaidStationActionDisableSystem(StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override { return entity->hasActionId(); }
    void React(std::vector<StructureEntity*>& entities) override;
};

// What RaidSayOpenDoorSystem keeps.
struct RaidSayOpenDoorSystemNeeds {
    GameContext& _game;
};

// Barricades that open make the player say so, once however many opened together.
class RaidSayOpenDoorSystem final : public ::Ecs::AReactiveSystem<StructureEntity>,
                                    private Platform::Di::Keeps<RaidSayOpenDoorSystemNeeds> {
public:
    static constexpr const char* Message = "Ui.Raid.DoorOpened";

    RaidSayOpenDoorSystem(const RaidSayOpenDoorSystemNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What RaidMakeEnemyAngrySystem keeps.
struct RaidMakeEnemyAngrySystemNeeds {
    GameContext& _game;
    StructureContext& _structures;
};

// A creature that spawns into the group of an alarm not yet sounded turns on the player at once.
class RaidMakeEnemyAngrySystem final : public ::Ecs::AReactiveSystem<GameEntity>,
                                       private Platform::Di::Keeps<RaidMakeEnemyAngrySystemNeeds> {
public:
    explicit RaidMakeEnemyAngrySystem(const RaidMakeEnemyAngrySystemNeeds& needs);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasNpc() && entity->hasSpawnGroup(); }
    void React(std::vector<GameEntity*>& entities) override;

private:
    Platform::Ecs::Group<StructureEntity>& _alarms;
    std::vector<StructureEntity*> _buffer;
    std::unordered_set<std::string> _groups;
};

// What RaidHostKilledSystem keeps.
struct RaidHostKilledSystemNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// "Raid.Host.Killed" goes up by one in a frame in which a host died, however many did.
class RaidHostKilledSystem final : public ::Ecs::AReactiveSystem<GameEntity>,
                                   private Platform::Di::Keeps<RaidHostKilledSystemNeeds> {
public:
    static constexpr const char* Statistic = "Raid.Host.Killed";

    RaidHostKilledSystem(const RaidHostKilledSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override {
        return entity->isDead() && entity->hasSpawnGroup() && entity->spawnGroup().Value == HostGroup;
    }
    void React(std::vector<GameEntity*>& entities) override;
};

// What RaidDeathKillerNameProvider keeps.
struct RaidDeathKillerNameProviderNeeds {
    GameContext& _game;
};

// A player killed last by a host is told "Raid.Host". A last hit whose source is gone names no one.
class RaidDeathKillerNameProvider final : public ::Ecs::Games::IDeathKillerNameProvider,
                                          private Platform::Di::Keeps<RaidDeathKillerNameProviderNeeds> {
public:
    static constexpr const char* KillerName = "Raid.Host";

    using Injection = Platform::Di::Interfaces<::Ecs::Games::IDeathKillerNameProvider>;

    using Keeps::Keeps;

    bool TryGetKiller(UmpireEntity& dead, std::string& killer) override;
};

// What RaidSpawnHostEnemySystem keeps.
struct RaidSpawnHostEnemySystemNeeds {
    GameContext& _game;
    ::Shared::RaidContextProvider& _raids;
};

// On the raid location's first build the host of the entry being played is ordered to spawn, alone,
// in the group "Host".
class RaidSpawnHostEnemySystem final : public ::Ecs::Structures::ILocationFirstRunProcessor,
                                       private Platform::Di::Keeps<RaidSpawnHostEnemySystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Ecs::Structures::ILocationFirstRunProcessor>;

    using Keeps::Keeps;

    void Build() override;
};

// Sounds the alarm of a structure (the alarm human state calls it with the structure's id).
class IRaidAlarmSpawn {
public:
    virtual ~IRaidAlarmSpawn() = default;
    virtual void Spawn(const InstanceId& structure) = 0;
};

// What RaidAlarmSpawnProcessor keeps.
struct RaidAlarmSpawnProcessorNeeds {
    GameContext& _game;
    StructureContext& _structures;
};

// The structure's enemy groups join the location's spawn orders as mutants of its spawn group; the
// player is told the alarm went off; with TriggerHost the hosts turn on the player. An alarm sounds
// once. An id that names no structure is logged and changes nothing.
class RaidAlarmSpawnProcessor final : public IRaidAlarmSpawn,
                                      private Platform::Di::Keeps<RaidAlarmSpawnProcessorNeeds> {
public:
    static constexpr const char* Message = "Ui.Raid.AlarmTriggered";

    using Injection = Platform::Di::Interfaces<IRaidAlarmSpawn>;

    using Keeps::Keeps;

    void Spawn(const InstanceId& structure) override;
};

// What RaidSetNpcLevelSystem keeps.
struct RaidSetNpcLevelSystemNeeds {
    ::Shared::RaidContextProvider& _raids;
    ::Ecs::Npc::NpcContextProvider& _npcs;
    ::Shared::SharedContextProvider& _shared;
    const ::Ecs::Npc::NpcDatabase& _database;
    Platform::IRandom& _random;
};

// When the raid location starts, the host's level is set from the player's saved level times a draw
// in the entry's level range, snapped to the nearest level of the host's table.
class RaidSetNpcLevelSystem final : public ::Ecs::ASystem<Platform::Ecs::IInitializeSystem>,
                                    private Platform::Di::Keeps<RaidSetNpcLevelSystemNeeds> {
public:
    using Keeps::Keeps;

    void Initialize() override;
};

} // namespace Ecs::Raids
