#pragma once

// The result lines that count creatures: kills against the location's spawns, stealth, the raid's
// kills and host, the nest's hives, and the spotting of the player that stealth is measured by.

#include "ai/npc/NpcDatabase.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Systems.h"
#include "persistence/saves/location/ILocationSaveDataProvider.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/ReactiveSystem.h"
#include "world/results/ALocationResult.h"
#include "world/results/LocationResultSources.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Saves {

// The creatures that count for the player: those hostile to the player's body (either side lists
// the other's team among its hostile teams). None while the body is missing.
struct PlayerEnemies {
    static bool IsHostileToPlayer(GameContext& game, const GameEntity& entity);
    // The NPCs hostile to the player, in the group's order.
    static std::int32_t CountHostileNpcs(GameContext& game);
};

// What EnemyKillsResult keeps.
struct EnemyKillsResultNeeds {
    GameContext& _game;
    const Ecs::Npc::NpcDatabase& _database;
    ILocationSaveDataProvider& _location;
};

// The share of the location's hostile spawns killed: (total − still to spawn − alive) / total, over
// the spawns whose NPC kind's team is hostile to the player's team (the NPC table's relations).
// 0 on a first visit, before the location has its record; then the share is left as it was.
class EnemyKillsResult final : public ALocationResult, private Platform::Di::Keeps<EnemyKillsResultNeeds> {
public:
    using Injection = LocationResultInterfaces;

    explicit EnemyKillsResult(const EnemyKillsResultNeeds& needs)
        : ALocationResult(ELocationResultParameterType::EnemyKills, ELocationResultValue::Percent), Keeps(needs) {}

    float GetValue() override;
};

// What StealthResult keeps.
struct StealthResultNeeds {
    GameContext& _game;
    StealthEnemies& _enemies;
};

// The share of hostile NPCs that never found the player. The spotters are kept in the run's set,
// which this result empties when the scene ends.
class StealthResult final : public ALocationResult,
                            public IStealthListener,
                            public Platform::Di::IDisposable,
                            private Platform::Di::Keeps<StealthResultNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocationResult, IStealthListener, Platform::Di::IDisposable>;

    explicit StealthResult(const StealthResultNeeds& needs)
        : ALocationResult(ELocationResultParameterType::Stealth, ELocationResultValue::Percent), Keeps(needs) {}

    float GetValue() override;
    void EnemyFoundPlayer(InstanceId id) override { _enemies.Add(id); }
    void Dispose() override { _enemies.Clear(); }
};

// What EnemyFoundPlayerSystem keeps.
struct EnemyFoundPlayerSystemNeeds {
    IStealthListener& _listener;
};

// Tells the stealth listener of every creature that has just spotted the player.
class EnemyFoundPlayerSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                     private Platform::Di::Keeps<EnemyFoundPlayerSystemNeeds> {
public:
    EnemyFoundPlayerSystem(const EnemyFoundPlayerSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity*) override { return true; }
    void React(std::vector<GameEntity*>& entities) override;
};

// What RaidEnemyKillsResult keeps.
struct RaidEnemyKillsResultNeeds {
    GameContext& _game;
};

// The dead of the raid. The count leaves one out when the first NPC is among them.
class RaidEnemyKillsResult final : public ALocationResult, private Platform::Di::Keeps<RaidEnemyKillsResultNeeds> {
public:
    using Injection = LocationResultInterfaces;

    explicit RaidEnemyKillsResult(const RaidEnemyKillsResultNeeds& needs)
        : ALocationResult(ELocationResultParameterType::RaidEnemyKills, ELocationResultValue::Number), Keeps(needs) {}

    float GetValue() override;
};

// What HostKilledResult keeps.
struct HostKilledResultNeeds {
    GameContext& _game;
    const IRaidHost& _host;
};

// "Ui.Buttons.Yes" once the raid's host lies dead, else "Ui.Buttons.No".
class HostKilledResult final : public ALocationResult, private Platform::Di::Keeps<HostKilledResultNeeds> {
public:
    using Injection = LocationResultInterfaces;

    explicit HostKilledResult(const HostKilledResultNeeds& needs)
        : ALocationResult(ELocationResultParameterType::HostKilled, ELocationResultValue::Key), Keeps(needs) {}

    float GetValue() override { return 0; }
    std::string GetKey() override;
};

// What NestDestroyedResult keeps.
struct NestDestroyedResultNeeds {
    GameContext& _game;
};

// "dead/total" of the nest's hives.
class NestDestroyedResult final : public ALocationResult, private Platform::Di::Keeps<NestDestroyedResultNeeds> {
public:
    using Injection = LocationResultInterfaces;

    explicit NestDestroyedResult(const NestDestroyedResultNeeds& needs)
        : ALocationResult(ELocationResultParameterType::NestDestroyed, ELocationResultValue::String), Keeps(needs) {}

    float GetValue() override { return 0; }
    std::string GetKey() override;
};

// What EnemyKilledCountResult keeps.
struct EnemyKilledCountResultNeeds {
    GameContext& _game;
};

// The hostile NPCs killed, hives left out.
class EnemyKilledCountResult final : public ALocationResult, private Platform::Di::Keeps<EnemyKilledCountResultNeeds> {
public:
    using Injection = LocationResultInterfaces;

    explicit EnemyKilledCountResult(const EnemyKilledCountResultNeeds& needs)
        : ALocationResult(ELocationResultParameterType::EnemyKilledCount, ELocationResultValue::Number), Keeps(needs) {}

    float GetValue() override;
};

} // namespace Saves
