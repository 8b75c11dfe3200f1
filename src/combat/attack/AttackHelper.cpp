/*
 * Builds Attack entities from a dealer, a target and the numbers of the hit. Creature and
 * structure strikes read those numbers from the dealer's sheet in the Umpire context, the other
 * overloads take them from the caller. For a creature, the execution test comes first, because its
 * result decides both the critical chance and the stealth multiplier. The weapon in hand matters
 * twice, in that test and in the attack multiplier. Nothing is resolved here; the returned entity
 * carries the values onward.
 */
#include "combat/attack/AttackHelper.h"

#include "ai/fsm/FsmContextExtensions.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Attack/AttackContext.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <string>

namespace Ecs::Combat {

using ::Ecs::Umpire::Character;
using ::Ecs::Umpire::EDamageType;

namespace {

bool IsRanged(const ItemsEntity& weapon) {
    return weapon.hasWeaponType() && weapon.weaponType().Type == ::Ecs::Shared::EWeaponType::Ranged;
}

} // namespace

const Character& AttackHelper::SheetOf(InstanceId dealer, const char* kind) {
    const UmpireEntity* umpire = GetEntityWithId(_umpire, dealer);
    if (umpire == nullptr || !umpire->hasCharacter())
        throw Platform::Exception(std::string("[AttackHelper] The ") + kind + " " + dealer.ToString() +
                                  " that deals the hit has no character sheet");
    return *umpire->character().Reference;
}

// Null for an empty hand. IsExecution then answers false and GetAttackMultiplier gives 0, so an
// unarmed creature's strike still makes an entity, with power 0.
ItemsEntity* AttackHelper::WeaponOf(const GameEntity& dealer) {
    if (!dealer.hasWeaponActive()) return nullptr;
    return GetEntityWithItemInstanceId(_items, dealer.weaponActive().Id);
}

AttackEntity& AttackHelper::Create(InstanceId dealer, InstanceId target) {
    AttackEntity& attack = *_attack.CreateEntity();
    attack.AddApplicator(dealer);
    attack.AddTarget(target);
    return attack;
}

AttackEntity& AttackHelper::DealDamage(GameEntity& dealer, InstanceId targetId, float powerMultiplier) {
    const InstanceId dealerId = dealer.id().Value;
    // Looked up before Create, so a dealer without a sheet throws without leaving a half-filled
    // Attack entity behind.
    const Character& sheet = SheetOf(dealerId, "creature");
    AttackEntity& attack = Create(dealerId, targetId);
    attack.AddLifesteal(sheet.Lifesteal);
    attack.isExecution(IsExecution(dealer, targetId));
    const GameEntity* target = GetEntityWithId(_game, targetId);
    // Looser than an execution: neither the weapon, the target's executable flag nor its current
    // ability counts. The null test must precede IsBackstab, which is given the target by
    // reference.
    attack.isSneak(dealer.isStealth() && target != nullptr &&
                   ::Ecs::Games::GameContextExtensions::IsBackstab(dealer.position().Vector, *target));
    attack.AddCriticalMultiplier(sheet.CriticalMultiplier);
    // One draw whatever the chance, so a seeded run draws the same numbers with or without executions.
    const float roll = _random.Value();
    const float chance = attack.isExecution() ? 0.0f : sheet.CriticalChance;
    // Strict comparison: at a chance of 0.25 a roll of 0.1 is critical and a roll of 0.25 is not.
    // An execution's chance of 0 therefore gives no critical for a roll of 0 or more.
    attack.isCritical(roll < chance);
    // A miss is only flagged; the entity is still returned with its power and other values filled
    // in.
    if (powerMultiplier < 0.01f) attack.isMissed(true);
    const float stealth = attack.isExecution() ? sheet.StealthDamageMultiplier : 1.0f;
    // With attack 20, powerMultiplier 0.5, an attack multiplier of 1 plus 0.5 for melee, and a
    // stealth multiplier of 2, an execution has 1.5 * 10 * 2 = 30 power. A sneak attack that is no
    // execution stays at 15.
    attack.AddPower(GetAttackMultiplier(sheet, dealer) * (sheet.Attack * powerMultiplier) * stealth);
    attack.AddDamageType(EDamageType::Regular);
    return attack;
}

// No sheet is read, so the dealer needs none and the power is stored exactly as given.
AttackEntity& AttackHelper::DealDamage(InstanceId dealerId, InstanceId targetId, float power, float criticalChance,
                                       float criticalMultiplier, float lifesteal) {
    AttackEntity& attack = Create(dealerId, targetId);
    attack.AddCriticalMultiplier(criticalMultiplier);
    attack.isCritical(_random.Value() < criticalChance);
    attack.AddPower(power);
    attack.AddDamageType(EDamageType::Regular);
    attack.AddLifesteal(lifesteal);
    return attack;
}

AttackEntity& AttackHelper::DealDamage(StructureEntity& dealer, InstanceId targetId) {
    D::Error("[AttackHelper]");
    const InstanceId dealerId = dealer.id().Value;
    const Character& sheet = SheetOf(dealerId, "structure");
    AttackEntity& attack = Create(dealerId, targetId);
    attack.AddCriticalMultiplier(sheet.CriticalMultiplier);
    attack.isCritical(_random.Value() < sheet.CriticalChance);
    // Uses the general multiplier alone, since a structure has no weapon to add a melee or range
    // share.
    attack.AddPower(sheet.Attack * sheet.AttackMultiplier);
    attack.AddDamageType(EDamageType::Regular);
    return attack;
}

AttackEntity& AttackHelper::DealTrueDamage(InstanceId target, float power) {
    // The target is its own applicator, so code reading the applicator finds the victim and not
    // whoever caused the damage. No critical values or lifesteal are added, and no random number
    // is drawn.
    AttackEntity& attack = Create(target, target);
    attack.AddPower(power);
    attack.AddDamageType(EDamageType::True);
    return attack;
}

// All conditions must hold, and each lookup is checked for null before use; IsUsingAbility comes
// last because it needs the target entity.
bool AttackHelper::IsExecution(GameEntity& dealer, InstanceId targetId) {
    const UmpireEntity* umpire = GetEntityWithId(_umpire, targetId);
    if (umpire == nullptr || !umpire->isExecutable()) return false;
    const ItemsEntity* weapon = WeaponOf(dealer);
    if (weapon == nullptr || !weapon->isCanExecute()) return false;
    if (!dealer.isStealth()) return false;
    GameEntity* target = GetEntityWithId(_game, targetId);
    if (target == nullptr || !::Ecs::Games::GameContextExtensions::IsBackstab(dealer.position().Vector, *target))
        return false;
    return !IsUsingAbility(*target);
}

bool AttackHelper::IsUsingAbility(GameEntity& target) {
    return ::Ecs::Fsm::FsmContextExtensions::GetCurrentStateType(_fsm, target.id().Value, _states) ==
           ::Ecs::Fsm::EFsmState::UseAbility;
}

float AttackHelper::GetAttackMultiplier(const Character& character, GameEntity& dealer) {
    return GetAttackMultiplier(character, WeaponOf(dealer));
}

float AttackHelper::GetAttackMultiplier(const Character& character, const ItemsEntity* weapon) {
    if (weapon == nullptr) return 0.0f;
    // The two shares are added, not multiplied: 1 and 0.5 give 1.5.
    return character.AttackMultiplier +
           (IsRanged(*weapon) ? character.AttackRangeMultiplier : character.AttackMeleeMultiplier);
}

float AttackHelper::GetDamageMultiplierFromCurve(const UmpireEntity& umpire,
                                                 const Platform::Tween::AnimationCurve& damageCurve) {
    // Converted to float before dividing, so the fraction survives: level 5 of 20 reads the curve
    // at 0.25. The caller must pass an entity that has both a sheet and a maximum level, as
    // neither is checked.
    const float level = static_cast<float>(umpire.character().Reference->Level);
    const float maxLevel = static_cast<float>(umpire.maxLevel().Value);
    return damageCurve.Evaluate(level / maxLevel);
}

} // namespace Ecs::Combat
