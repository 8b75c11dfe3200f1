// The combat tests' fight, wired once for every test of hits and projectiles.

#include "CombatWorld.h"

#include "ProjectileTables.h"

#include "combat/attack/AttackHelper.h"
#include "combat/attack/DamageCalculators.h"
#include "combat/projectiles/AddAuraOnDamageListener.h"
#include "combat/projectiles/OnCompleteCombatSystem.h"
#include "combat/projectiles/ProjectileDamageFactory.h"
#include "combat/projectiles/ProjectileDatabase.h"
#include "combat/projectiles/ProjectileEffectFactories.h"
#include "combat/projectiles/ProjectileFactoryCombatSystem.h"
#include "ecs/Attack/AttackContext.h"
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

// Owns every part of the fight. Members are built from top to bottom and destroyed in reverse, so
// a part may only take references to those declared above it; moving a context below its users
// would hand them an object not yet built.
struct CombatWorld::Impl {
    // Runs once all members exist and before any entity does, so each entity the builders make
    // later is created with the indices in place.
    Impl() {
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

    // Shares its random source with the effect factories that draw numbers, so one script feeds
    // both the strikes' rolls and the effects.
    AttackHelper attacks{umpire, attack, items, game, fsm, states, random};
    RegularDamage regular{umpire};
    TrueDamage trueDamage;
    DamageCalculatorsProvider calculators{{{&regular, &trueDamage}}};

    ProjectileDatabase database;
    AddAuraOnDamageListener auraListener{{auras}};
    ProjectileDamageFactory damageFactory{{umpire, combat, auraListener, items, attacks}};
    // The effect factories all get the same switches object, so a test turns every effect off
    // through one flag.
    TimedEffectProjectileEffectFactory timed{combat, switches, time};
    ProjectileTrailEffectFactory trail{combat, game, switches, random};
    MuzzleFlashProjectileEffectFactory muzzleFlash{combat, switches};
    MissileProjectileEffectFactory missile{combat, game, switches, random};
    ImpulseProjectileEffectFactory impulse{combat, switches};
    GrenadeProjectileEffectFactory grenade{combat, game, switches, random};
    ExplosionProjectileEffectFactory explosion{combat, switches};
    CountdownProjectileEffectFactory countdown{combat, switches, time};
    BloodProjectileEffectFactory blood{combat, game, switches, random};
    // Takes the addresses of the nine factories above, which is why it comes after them.
    ProjectileFactoryCombatSystem factorySystem{
        {database,
         damageFactory,
         {&timed, &trail, &muzzleFlash, &missile, &impulse, &grenade, &explosion, &countdown, &blood}},
        combat};
    OnCompleteCombatSystem onComplete{combat};

    // Items count from 100 and states from 1000, which keeps generated ids apart from the small
    // numbers tests give their creatures.
    int nextItem = 100;
    int nextState = 1000;
};

// The public members are only other names for the parts in Impl: what a test changes through them
// is changed for the whole fight.
CombatWorld::CombatWorld()
    : _impl(std::make_unique<Impl>()), umpire(_impl->umpire), attack(_impl->attack), items(_impl->items),
      game(_impl->game), fsm(_impl->fsm), states(_impl->states), combat(_impl->combat), auras(_impl->auras),
      random(_impl->random), time(_impl->time), switches(_impl->switches), attacks(_impl->attacks),
      regular(_impl->regular), trueDamage(_impl->trueDamage), calculators(_impl->calculators),
      database(_impl->database), auraListener(_impl->auraListener), damageFactory(_impl->damageFactory),
      timed(_impl->timed), trail(_impl->trail), muzzleFlash(_impl->muzzleFlash), missile(_impl->missile),
      impulse(_impl->impulse), grenade(_impl->grenade), explosion(_impl->explosion), countdown(_impl->countdown),
      blood(_impl->blood), factorySystem(_impl->factorySystem), onComplete(_impl->onComplete) {}

// Defined here because destroying the unique_ptr needs the complete Impl. The fight goes before
// the two state objects its brains point to, as those are declared earlier.
CombatWorld::~CombatWorld() = default;

// Assigns into the existing database object, so references to it stay valid; the new rows replace
// the earlier ones.
void CombatWorld::Table(const nlohmann::json& rows) { database = *ProjectileDatabase::Read(rows, "projectiles.json"); }
void CombatWorld::Table(const char* rows) { database = *ReadProjectiles(rows); }

// The sheet is copied into its own shared object, so changing the argument afterwards has no
// effect on the entity. Each call creates a new entity, so give an id one sheet only.
UmpireEntity& CombatWorld::Sheet(int id, const Ecs::Umpire::Character& sheet, int maxLevel) {
    UmpireEntity& entity = *umpire.CreateEntity();
    entity.AddId(InstanceId(id));
    entity.AddCharacter(std::make_shared<Ecs::Umpire::Character>(sheet));
    entity.AddMaxLevel(maxLevel);
    return entity;
}

// Makes three entities joined by ids: the body, a state node and a head brain owned by the body.
// It adds no sheet; a creature that is to strike needs a call to Sheet with the same id.
GameEntity& CombatWorld::Creature(int id, Vector3 position, KindState* state) {
    // A reference, so the step at the end moves the shared counter. The first creature takes 1000
    // for its state and 1001 for its brain, the second 1002 and 1003.
    int& nextState = _impl->nextState;
    GameEntity& entity = *game.CreateEntity();
    entity.AddId(InstanceId(id));
    entity.AddPosition(position);
    entity.AddRotation(0.0f);
    FsmStateEntity& node = *states.CreateEntity();
    node.AddId(InstanceId(nextState));
    // The state object is not owned and may serve many creatures at once; without one given, the
    // creature idles.
    node.AddStateImplementation(state != nullptr ? state : &idle);
    FsmEntity& brain = *fsm.CreateEntity();
    brain.AddId(InstanceId(nextState + 1));
    // Owner, head flag and current state together are the path from a creature's id to the state
    // it is in.
    brain.AddOwner(InstanceId(id));
    brain.isHeadFsm(true);
    brain.AddCurrentState(InstanceId(nextState));
    nextState += 2;
    return entity;
}

// The first weapon gets number 100 and the item id "Weapon.100". The creature must have no active
// weapon yet, since the component is added, not replaced.
ItemsEntity& CombatWorld::Wield(GameEntity& creature, EWeaponType type, bool canExecute) {
    const int number = _impl->nextItem++;
    ItemsEntity& weapon = *items.CreateEntity();
    weapon.AddItemInstanceId(number, Zelk::Storekeeper::ItemId("Weapon." + std::to_string(number)));
    weapon.AddWeaponType(type);
    weapon.isCanExecute(canExecute);
    // The same number as on the item entity: through it a strike gets from the hand to the item
    // and its flags.
    creature.AddWeaponActive(number, weapon.itemInstanceId().Value.Target, type);
    return weapon;
}

// Only describes the shot; the projectile's effects come once the test runs the factory system.
CombatEntity& CombatWorld::Request(const std::string& kind, int owner, int target) {
    CombatEntity& request = *combat.CreateEntity();
    request.AddProjectile(ProjectileId(kind));
    request.AddOwner(InstanceId(owner));
    request.AddPosition({0, 1, 0});
    request.AddNormal({0, 0, 1});
    // 0 stands for no target, so an entity with id 0 cannot be aimed at.
    if (target != 0) request.AddTarget(InstanceId(target));
    request.AddEffectType(ECombatEffectType::Projectile);
    return request;
}

// Requests carry the type Projectile themselves, so asking for that type also returns those still
// alive.
std::vector<CombatEntity*> CombatWorld::Made(ECombatEffectType type) {
    std::vector<CombatEntity*> found;
    for (CombatEntity* entity : combat.GetEntities()) {
        // Not every entity need have the component, so its presence is checked before it is read.
        if (entity->hasEffectType() && entity->effectType().Value == type) found.push_back(entity);
    }
    return found;
}

// Matches the whole name, not a part of it. The pointers are borrowed from the context and last
// only as long as their entities.
std::vector<CombatEntity*> CombatWorld::WithPrefab(const std::string& prefab) {
    std::vector<CombatEntity*> found;
    for (CombatEntity* entity : combat.GetEntities()) {
        if (entity->hasPrefab() && entity->prefab().Name == prefab) found.push_back(entity);
    }
    return found;
}

} // namespace CombatTests
