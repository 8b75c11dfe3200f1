#pragma once

// The contexts of a gameplay scene with the death, reward, rush and removal systems bound from its
// manifest, and recorders for the save requests, the death window, the free revive and the pool.

#include "creatures/death/AdrenalineRushSystems.h"
#include "creatures/death/DeathKillerNameProvider.h"
#include "creatures/death/DeathScreenServices.h"
#include "creatures/death/DeathSystems.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/timers/Timers.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/ecs/Systems.h"
#include "startup/pools/IInstancePool.h"
#include "support/core/StillClock.h"
#include "support/scene/ManifestScene.h"

#include <cstdint>
#include <string>
#include <vector>

namespace DeathTests {

using Ecs::Umpire::ETeam;
using Ecs::Umpire::WeaponId;

class RecordingSaves final : public Saves::ISaveBridge {
public:
    void Save(bool force) override;
    std::vector<bool> requests;
};

class RecordingDeath final : public Ui::Death::IDeathProcessor {
public:
    void Death(const std::string& killer) override;
    std::vector<std::string> killers;
};

class RecordingFreeRevive final : public Ui::Revive::IFreeRevive {
public:
    bool IsAvailable() override;
    void Spend() override;
    void Restart() override;
    int restarts = 0;
};

class RecordingPool final : public Ecs::IInstanceByIdPool {
public:
    void Return(std::int32_t instanceId) override;
    std::vector<std::int32_t> returned;
};

// The sheet values the death systems read.
struct Sheet {
    float experienceMaximum = 0;
    float psycheDamage = 0;
    float psycheExecutionDamage = 0;
    float freeRevive = 0;
    float rush = 0;
    float rushCooldown = 0;
};

struct DeathWorld {
    DeathWorld();

    UmpireEntity& Character(int id, const Sheet& values = {});
    UmpireEntity& PlayerCharacter(const Sheet& values = {});
    GameEntity& Body(int id, ETeam team);
    // A hit taken from the attacker, the newest of the list.
    static void Hit(UmpireEntity& victim, int attacker, WeaponId weapon = WeaponId(), bool execution = false);
    static std::vector<float> Experience(const UmpireEntity& entity);
    static std::vector<float> Psyche(const UmpireEntity& entity);
    int CombatEntities();

    static constexpr int PlayerId = 1;

    CoreTests::StillClock clock;
    RecordingSaves saves;
    RecordingDeath death;
    RecordingFreeRevive freeRevive;
    RecordingPool pool;
    // The project's shared world, which the timers keep their clock entities in.
    SharedContext sharedContext;
    Shared::SharedContextProvider shared{sharedContext};

    // The death area's rows of the gameplay scene, with the timers they use and the teardown after
    // them, in its binding order; the recorders in place of the death window and the free revive.
    static Support::Scene::ManifestScene Scene(DeathWorld& world);

    Support::Scene::ManifestScene scene = Scene(*this);
    ::Contexts& contexts = scene.Contexts();
    GameContext& game = contexts.game();
    UmpireContext& umpire = contexts.umpire();
    StructureContext& structures = contexts.structure();
    CommandContext& commands = contexts.command();
    StorekeeperContext& storekeeper = contexts.storekeeper();
    CombatContext& combat = contexts.combat();
    Storekeeper::Timers& timers = scene.Get<Storekeeper::Timers>();
    Ecs::Games::DeathKillerNameProvider& names = scene.Get<Ecs::Games::DeathKillerNameProvider>();
    Ecs::Games::AdrenalineRushEnableSystem& rushOn = scene.Get<Ecs::Games::AdrenalineRushEnableSystem>();
    Ecs::Games::OpenDeathWindowSystem& window = scene.Get<Ecs::Games::OpenDeathWindowSystem>();
    Platform::Ecs::Systems frame;
};

} // namespace DeathTests
