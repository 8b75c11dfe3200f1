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

// The share of the location's hostile spawns killed: (total − still to spawn − alive) / total, over
// the spawns whose NPC kind's team is hostile to the player's team (the NPC table's relations).
// 0 on a first visit, before the location has its record; then the share is left as it was.
class EnemyKillsResult final : public ALocationResult {
public:
    using Injection = LocationResultInterfaces;

    EnemyKillsResult(GameContext& game, const Ecs::Npc::NpcDatabase& database, ILocationSaveDataProvider& location)
        : ALocationResult(ELocationResultParameterType::EnemyKills, ELocationResultValue::Percent), _game(game),
          _database(database), _location(location) {}

    float GetValue() override;

private:
    GameContext& _game;
    const Ecs::Npc::NpcDatabase& _database;
    ILocationSaveDataProvider& _location;
};

// The share of hostile NPCs that never found the player. The spotters are kept in the run's set,
// which this result empties when the scene ends.
class StealthResult final : public ALocationResult, public IStealthListener, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<ILocationResult, IStealthListener, Platform::Di::IDisposable>;

    StealthResult(GameContext& game, StealthEnemies& enemies)
        : ALocationResult(ELocationResultParameterType::Stealth, ELocationResultValue::Percent), _game(game),
          _enemies(enemies) {}

    float GetValue() override;
    void EnemyFoundPlayer(InstanceId id) override { _enemies.Add(id); }
    void Dispose() override { _enemies.Clear(); }

private:
    GameContext& _game;
    StealthEnemies& _enemies;
};

// Tells the stealth listener of every creature that has just spotted the player.
class EnemyFoundPlayerSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    EnemyFoundPlayerSystem(GameContext& game, IStealthListener& listener);

protected:
    bool Filter(GameEntity*) override { return true; }
    void React(std::vector<GameEntity*>& entities) override;

private:
    IStealthListener& _listener;
};

// The dead of the raid. The count leaves one out when the first NPC is among them.
class RaidEnemyKillsResult final : public ALocationResult {
public:
    using Injection = LocationResultInterfaces;

    explicit RaidEnemyKillsResult(GameContext& game)
        : ALocationResult(ELocationResultParameterType::RaidEnemyKills, ELocationResultValue::Number), _game(game) {}

    float GetValue() override;

private:
    GameContext& _game;
};

// "Ui.Buttons.Yes" once the raid's host lies dead, else "Ui.Buttons.No".
class HostKilledResult final : public ALocationResult {
public:
    using Injection = LocationResultInterfaces;

    HostKilledResult(GameContext& game, const IRaidHost& host)
        : ALocationResult(ELocationResultParameterType::HostKilled, ELocationResultValue::Key), _game(game),
          _host(host) {}

    float GetValue() override { return 0; }
    std::string GetKey() override;

private:
    GameContext& _game;
    const IRaidHost& _host;
};

// "dead/total" of the nest's hives.
class NestDestroyedResult final : public ALocationResult {
public:
    using Injection = LocationResultInterfaces;

    explicit NestDestroyedResult(GameContext& game)
        : ALocationResult(ELocationResultParameterType::NestDestroyed, ELocationResultValue::String), _game(game) {}

    float GetValue() override { return 0; }
    std::string GetKey() override;

private:
    GameContext& _game;
};

// The hostile NPCs killed, hives left out.
class EnemyKilledCountResult final : public ALocationResult {
public:
    using Injection = LocationResultInterfaces;

    explicit EnemyKilledCountResult(GameContext& game)
        : ALocationResult(ELocationResultParameterType::EnemyKilledCount, ELocationResultValue::Number), _game(game) {}

    float GetValue() override;

private:
    GameContext& _game;
};

} // namespace Saves
