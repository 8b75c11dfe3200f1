#pragma once

// The contexts of a gameplay scene with the death, reward, rush and removal systems in their run
// order, and recorders for the save requests, the death window, the free revive and the pool.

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
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/timers/Timers.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/ecs/Systems.h"
#include "startup/views/GameDestroyedSystem.h"
#include "support/core/StillClock.h"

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
        for (Platform::Ecs::ISystem* system : std::vector<Platform::Ecs::ISystem*>{
                 &freeReviveSystem, &enemySave, &playerSave, &reviveSystem, &die, &rushOn, &rushOff, &playerKill,
                 &companionKill, &corpses, &shelves, &psyche, &window, &destroyed})
            frame.Add(*system);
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

    ::Contexts contexts;
    GameContext& game = contexts.game();
    UmpireContext& umpire = contexts.umpire();
    StructureContext& structures = contexts.structure();
    CommandContext& commands = contexts.command();
    StorekeeperContext& storekeeper = contexts.storekeeper();
    CombatContext& combat = contexts.combat();
    CoreTests::StillClock clock;
    Shared::SharedContextProvider shared{contexts.shared()};
    Storekeeper::Timers timers{clock, umpire, shared};
    RecordingSaves saves;
    RecordingDeath death;
    RecordingFreeRevive freeRevive;
    RecordingPool pool;
    Ecs::Games::DeathKillerNameProvider names{umpire};

    // The gameplay scene's run order.
    Ecs::Games::FreeReviveBuffAvailableSystem freeReviveSystem{umpire, freeRevive};
    Ecs::Games::EnemyDeathSaveSystem enemySave{umpire, saves};
    Ecs::Games::DeathSaveSystem playerSave{umpire, saves};
    Ecs::Games::CharacterReviveSystem reviveSystem{umpire, game};
    Ecs::Games::CharacterDieSystem die{umpire, game, structures, commands};
    Ecs::Games::AdrenalineRushEnableSystem rushOn{umpire, game, combat, timers};
    Ecs::Games::AdrenalineRushDisableSystem rushOff{umpire, timers, rushOn};
    Ecs::Games::AddExperienceAfterPlayerKillSystem playerKill{umpire};
    Ecs::Games::AddExperienceAfterCompanionKillSystem companionKill{umpire, game};
    Ecs::Games::RemoveCorpseWhenContainerIsEmptySystem corpses{storekeeper, structures};
    Ecs::Games::RemoveContainerWhenContainerIsEmptySystem shelves{storekeeper, structures};
    Ecs::Games::PsycheDamageAfterKillSystem psyche{umpire};
    Ecs::Games::OpenDeathWindowSystem window{umpire, death, {&names}};
    Ecs::Games::GameDestroyedSystem destroyed{game, pool};
    Platform::Ecs::Systems frame;
};

} // namespace DeathTests
