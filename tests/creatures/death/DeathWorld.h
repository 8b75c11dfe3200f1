#pragma once

// The contexts of a gameplay scene with the death, reward, rush and removal systems bound from its
// manifest, and recorders for the save requests, the death window, the free revive and the pool.

#include "character/entities/UmpireContextExtension.h"
#include "creatures/death/AdrenalineRushSystems.h"
#include "creatures/death/ContainerRemovalSystems.h"
#include "creatures/death/DeathKillerNameProvider.h"
#include "creatures/death/DeathScreenServices.h"
#include "creatures/death/DeathSystems.h"
#include "creatures/death/KillRewardSystems.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/timers/Timers.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/ecs/Systems.h"
#include "startup/views/GameDestroyedSystem.h"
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
    void Save(bool force) override { requests.push_back(force); }
    std::vector<bool> requests;
};

class RecordingDeath final : public Ui::Death::IDeathProcessor {
public:
    void Death(const std::string& killer) override { killers.push_back(killer); }
    std::vector<std::string> killers;
};

class RecordingFreeRevive final : public Ui::Revive::IFreeRevive {
public:
    bool IsAvailable() override { return false; }
    void Spend() override {}
    void Restart() override { ++restarts; }
    int restarts = 0;
};

class RecordingPool final : public Ecs::IInstanceByIdPool {
public:
    void Return(std::int32_t instanceId) override { returned.push_back(instanceId); }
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
    DeathWorld() {
        for (Platform::Ecs::ISystem* system : scene.Systems()) frame.Add(*system);
    }

    UmpireEntity& Character(int id, const Sheet& values = {}) {
        Ecs::Umpire::Character sheet;
        sheet.ExperienceMaximum = values.experienceMaximum;
        sheet.PsycheDamage = values.psycheDamage;
        sheet.PsycheExecutionDamage = values.psycheExecutionDamage;
        sheet.FreeRevive = values.freeRevive;
        sheet.AdrenalineRush = values.rush;
        sheet.AdrenalineRushCooldown = values.rushCooldown;
        UmpireEntity& entity = Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet);
        entity.AddId(InstanceId(id));
        return entity;
    }
    UmpireEntity& PlayerCharacter(const Sheet& values = {}) {
        UmpireEntity& entity = Character(PlayerId, values);
        entity.isPlayer(true);
        return entity;
    }
    GameEntity& Body(int id, ETeam team) {
        GameEntity& body = *game.CreateEntity();
        body.AddId(InstanceId(id));
        body.AddTeam(team);
        body.AddPosition(Platform::Vector3{static_cast<float>(id), 0.0f, 0.0f});
        body.isFsm(true);
        body.isAttacks(true);
        return body;
    }
    // A hit taken from the attacker, the newest of the list.
    static void Hit(UmpireEntity& victim, int attacker, WeaponId weapon = WeaponId(), bool execution = false) {
        auto list = victim.appliedDamage().List;
        Ecs::Umpire::DamageApplied record;
        record.Applicator = InstanceId(attacker);
        record.Ability = std::move(weapon);
        record.Damage = 10;
        record.IsExecution = execution;
        list->push_back(record);
        victim.ReplaceAppliedDamage(list);
    }
    static std::vector<float> Experience(const UmpireEntity& entity) { return *entity.experienceModification().List; }
    static std::vector<float> Psyche(const UmpireEntity& entity) { return *entity.psycheModification().List; }
    int CombatEntities() { return static_cast<int>(combat.GetEntities().size()); }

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
    static Support::Scene::ManifestScene Scene(DeathWorld& world) {
        world.sharedContext.InitializeEntityIndices();
        Support::Scene::ManifestScene scene({"creatures/death"});
        scene.AddRow("Timers").AddRow("GameDestroyedSystem").AddRow("DefaultDeathProcessor");
        scene.Provide<Ecs::IClock>(world.clock)
            .Provide<Saves::ISaveBridge>(world.saves)
            .Provide<Ecs::IInstanceByIdPool>(world.pool)
            .Provide(world.shared);
        scene.Replace<Ui::Death::IDeathProcessor>(world.death).Replace<Ui::Revive::IFreeRevive>(world.freeRevive);
        scene.Build();
        return scene;
    }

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
