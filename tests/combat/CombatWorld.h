#pragma once

// A headless fight: the contexts a hit and a projectile read, the attack helper and the damage
// calculators, the projectile pipeline with its nine factories, and builders of creatures,
// weapons and requests. Its random source hands out scripted numbers.

#include "combat/attack/AttackHelper.h"
#include "combat/attack/DamageCalculators.h"
#include "combat/projectiles/AddAuraOnDamageListener.h"
#include "combat/projectiles/AllTrueVisualEffectsSettings.h"
#include "combat/projectiles/OnCompleteCombatSystem.h"
#include "combat/projectiles/ProjectileDamageFactory.h"
#include "combat/projectiles/ProjectileDatabase.h"
#include "combat/projectiles/ProjectileEffectFactories.h"
#include "combat/projectiles/ProjectileFactoryCombatSystem.h"
#include "ecs/Attack/AttackContext.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Aura/AuraContext.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/engine/Time.h"
#include "support/core/ScriptedRandom.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace CombatTests {

using namespace Ecs::Combat;
using Ecs::Shared::EWeaponType;
using Platform::Vector3;

// Every switch on or off at once.
class Switches final : public IVisualEffectsSettings {
public:
    bool on = true;
    bool IsBulletBloodEnabled() const override { return on; }
    bool IsBodyDebrisEnabled() const override { return on; }
    bool IsBulletTrailEnabled() const override { return on; }
    bool IsCameraImpulseEnabled() const override { return on; }
    bool IsFirearmFlashEnabled() const override { return on; }
    bool IsFirearmShellEnabled() const override { return on; }
    bool IsExplosionsEnabled() const override { return on; }
    bool IsGrenadeTrailEnabled() const override { return on; }
};

// A state object of one kind, for the head brains of the creatures.
class KindState final : public Ecs::Fsm::IFsmState {
public:
    explicit KindState(Ecs::Fsm::EFsmState kind) : _kind(kind) {}
    Ecs::Fsm::EFsmState StateId() const override { return _kind; }
    void Enter(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Update(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Exit(FsmEntity&, FsmStateEntity&, GameEntity&) override {}

private:
    Ecs::Fsm::EFsmState _kind;
};

// A sheet every multiplier of which is told apart: attack 10, base multiplier 1, melee +0.5,
// ranged +2, critical ×3 at chance 0.5, stealth ×4, lifesteal 0.25, level 2 of 4.
inline Ecs::Umpire::Character Sheet() {
    Ecs::Umpire::Character sheet;
    sheet.Attack = 10;
    sheet.AttackMultiplier = 1;
    sheet.AttackMeleeMultiplier = 0.5f;
    sheet.AttackRangeMultiplier = 2;
    sheet.CriticalChance = 0.5f;
    sheet.CriticalMultiplier = 3;
    sheet.StealthDamageMultiplier = 4;
    sheet.Lifesteal = 0.25f;
    sheet.Level = 2;
    return sheet;
}

struct CombatWorld {
    CombatWorld() {
        umpire.InitializeEntityIndices();
        attack.InitializeEntityIndices();
        items.InitializeEntityIndices();
        game.InitializeEntityIndices();
        fsm.InitializeEntityIndices();
        states.InitializeEntityIndices();
        combat.InitializeEntityIndices();
        auras.InitializeEntityIndices();
    }

    UmpireContext umpire;
    AttackContext attack;
    ItemsContext items;
    GameContext game;
    FsmContext fsm;
    FsmStateContext states;
    CombatContext combat;
    AuraContext auras;
    Support::Core::ScriptedRandom random;
    Platform::Engine::EngineTime time;
    Switches switches;

    AttackHelper attacks{umpire, attack, items, game, fsm, states, random};
    RegularDamage regular{umpire};
    TrueDamage trueDamage;
    DamageCalculatorsProvider calculators{{&regular, &trueDamage}};

    ProjectileDatabase database;
    AddAuraOnDamageListener auraListener{auras};
    ProjectileDamageFactory damageFactory{umpire, combat, auraListener, items, attacks};
    TimedEffectProjectileEffectFactory timed{combat, switches, time};
    ProjectileTrailEffectFactory trail{combat, game, switches, random};
    MuzzleFlashProjectileEffectFactory muzzleFlash{combat, switches};
    MissileProjectileEffectFactory missile{combat, game, switches, random};
    ImpulseProjectileEffectFactory impulse{combat, switches};
    GrenadeProjectileEffectFactory grenade{combat, game, switches, random};
    ExplosionProjectileEffectFactory explosion{combat, switches};
    CountdownProjectileEffectFactory countdown{combat, switches, time};
    BloodProjectileEffectFactory blood{combat, game, switches, random};
    ProjectileFactoryCombatSystem factorySystem{
        combat,
        database,
        damageFactory,
        {&timed, &trail, &muzzleFlash, &missile, &impulse, &grenade, &explosion, &countdown, &blood}};
    OnCompleteCombatSystem onComplete{combat};

    KindState idle{Ecs::Fsm::EFsmState::Idle};
    KindState useAbility{Ecs::Fsm::EFsmState::UseAbility};
    int nextItem = 100;
    int nextState = 1000;

    // The rows, read as the shipped table is.
    void Table(const nlohmann::json& rows) { database = *ProjectileDatabase::Read(rows, "projectiles.json"); }

    UmpireEntity& Sheet(int id, const Ecs::Umpire::Character& sheet = CombatTests::Sheet(), int maxLevel = 4) {
        UmpireEntity& entity = *umpire.CreateEntity();
        entity.AddId(InstanceId(id));
        entity.AddCharacter(std::make_shared<Ecs::Umpire::Character>(sheet));
        entity.AddMaxLevel(maxLevel);
        return entity;
    }

    // A body at the position facing +z, with a head brain in the given state.
    GameEntity& Creature(int id, Vector3 position = {}, KindState* state = nullptr) {
        GameEntity& entity = *game.CreateEntity();
        entity.AddId(InstanceId(id));
        entity.AddPosition(position);
        entity.AddRotation(0.0f);
        FsmStateEntity& node = *states.CreateEntity();
        node.AddId(InstanceId(nextState));
        node.AddStateImplementation(state != nullptr ? state : &idle);
        FsmEntity& brain = *fsm.CreateEntity();
        brain.AddId(InstanceId(nextState + 1));
        brain.AddOwner(InstanceId(id));
        brain.isHeadFsm(true);
        brain.AddCurrentState(InstanceId(nextState));
        nextState += 2;
        return entity;
    }

    // An item entity of the weapon type in the creature's hand.
    ItemsEntity& Wield(GameEntity& creature, EWeaponType type, bool canExecute = false) {
        const int number = nextItem++;
        ItemsEntity& weapon = *items.CreateEntity();
        weapon.AddItemInstanceId(number, Zelk::Storekeeper::ItemId("Weapon." + std::to_string(number)));
        weapon.AddWeaponType(type);
        weapon.isCanExecute(canExecute);
        creature.AddWeaponActive(number, weapon.itemInstanceId().Value.Target, type);
        return weapon;
    }

    // A request of the kind by the owner at the origin, aimed along +z.
    CombatEntity& Request(const std::string& kind, int owner, int target = 0) {
        CombatEntity& request = *combat.CreateEntity();
        request.AddProjectile(ProjectileId(kind));
        request.AddOwner(InstanceId(owner));
        request.AddPosition({0, 1, 0});
        request.AddNormal({0, 0, 1});
        if (target != 0) request.AddTarget(InstanceId(target));
        request.AddEffectType(ECombatEffectType::Projectile);
        return request;
    }

    // The live Combat entities of a kind of effect, in creation order.
    std::vector<CombatEntity*> Made(ECombatEffectType type) {
        std::vector<CombatEntity*> found;
        for (CombatEntity* entity : combat.GetEntities()) {
            if (entity->hasEffectType() && entity->effectType().Value == type) found.push_back(entity);
        }
        return found;
    }
    std::vector<CombatEntity*> WithPrefab(const std::string& prefab) {
        std::vector<CombatEntity*> found;
        for (CombatEntity* entity : combat.GetEntities()) {
            if (entity->hasPrefab() && entity->prefab().Name == prefab) found.push_back(entity);
        }
        return found;
    }
};

} // namespace CombatTests
