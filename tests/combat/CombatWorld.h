#pragma once

// Hand-wired: tests drive the projectile factory system alone, over stand-in effect switches.

// A headless fight: the contexts a hit and a projectile read, the attack helper and the damage
// calculators, the projectile pipeline with its nine factories, and builders of creatures,
// weapons and requests. Its random source hands out scripted numbers.
//
// The fight is wired once in the combat tests' fixture library; this header names only what tests
// reach, so a test includes the fight and the parts it checks, not the whole pipeline.

#include "ai/fsm/keys/EFsmState.h"
#include "ai/fsm/keys/IFsmState.h"
#include "character/Character.h"
#include "combat/keys/EWeaponType.h"
#include "combat/keys/IVisualEffectsSettings.h"
#include "ecs/Attack/AttackFwd.h"
#include "ecs/Aura/AuraFwd.h"
#include "ecs/Combat/CombatFwd.h"
#include "ecs/Combat/ECombatEffectType.h"
#include "ecs/Fsm/FsmFwd.h"
#include "ecs/FsmState/FsmStateFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/math/Vector3.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Ecs::Combat {
class AddAuraOnDamageListener;
class AttackHelper;
class BloodProjectileEffectFactory;
class CountdownProjectileEffectFactory;
class DamageCalculatorsProvider;
class ExplosionProjectileEffectFactory;
class GrenadeProjectileEffectFactory;
class ImpulseProjectileEffectFactory;
class MissileProjectileEffectFactory;
class MuzzleFlashProjectileEffectFactory;
class OnCompleteCombatSystem;
class ProjectileDamageFactory;
class ProjectileDatabase;
class ProjectileFactoryCombatSystem;
class ProjectileTrailEffectFactory;
class RegularDamage;
class TimedEffectProjectileEffectFactory;
class TrueDamage;
} // namespace Ecs::Combat
namespace Platform::Engine {
class EngineTime;
}
namespace Support::Core {
class ScriptedRandom;
}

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
    CombatWorld();
    ~CombatWorld();
    CombatWorld(const CombatWorld&) = delete;
    CombatWorld& operator=(const CombatWorld&) = delete;

    // The rows, read as the shipped table is.
    void Table(const nlohmann::json& rows);
    // The rows from their JSON text, parsed in the fixture library so tests need not compile the parser.
    void Table(const char* rows);

    UmpireEntity& Sheet(int id, const Ecs::Umpire::Character& sheet = CombatTests::Sheet(), int maxLevel = 4);

    // A body at the position facing +z, with a head brain in the given state.
    GameEntity& Creature(int id, Vector3 position = {}, KindState* state = nullptr);

    // An item entity of the weapon type in the creature's hand.
    ItemsEntity& Wield(GameEntity& creature, EWeaponType type, bool canExecute = false);

    // A request of the kind by the owner at the origin, aimed along +z.
    CombatEntity& Request(const std::string& kind, int owner, int target = 0);

    // The live Combat entities of a kind of effect, in creation order.
    std::vector<CombatEntity*> Made(ECombatEffectType type);
    std::vector<CombatEntity*> WithPrefab(const std::string& prefab);

    // Before the fight, which keeps pointers to them in its brains.
    KindState idle{Ecs::Fsm::EFsmState::Idle};
    KindState useAbility{Ecs::Fsm::EFsmState::UseAbility};

private:
    struct Impl;
    // Declared before the parts below, which refer into it.
    std::unique_ptr<Impl> _impl;

public:
    UmpireContext& umpire;
    AttackContext& attack;
    ItemsContext& items;
    GameContext& game;
    FsmContext& fsm;
    FsmStateContext& states;
    CombatContext& combat;
    AuraContext& auras;
    Support::Core::ScriptedRandom& random;
    Platform::Engine::EngineTime& time;
    Switches& switches;

    AttackHelper& attacks;
    RegularDamage& regular;
    TrueDamage& trueDamage;
    DamageCalculatorsProvider& calculators;

    ProjectileDatabase& database;
    AddAuraOnDamageListener& auraListener;
    ProjectileDamageFactory& damageFactory;
    TimedEffectProjectileEffectFactory& timed;
    ProjectileTrailEffectFactory& trail;
    MuzzleFlashProjectileEffectFactory& muzzleFlash;
    MissileProjectileEffectFactory& missile;
    ImpulseProjectileEffectFactory& impulse;
    GrenadeProjectileEffectFactory& grenade;
    ExplosionProjectileEffectFactory& explosion;
    CountdownProjectileEffectFactory& countdown;
    BloodProjectileEffectFactory& blood;
    ProjectileFactoryCombatSystem& factorySystem;
    OnCompleteCombatSystem& onComplete;
};

} // namespace CombatTests
