#pragma once

#include "character/Character.h"
#include "core/ids/InstanceId.h"
#include "ecs/Attack/AttackFwd.h"
#include "ecs/Fsm/FsmFwd.h"
#include "ecs/FsmState/FsmStateFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/core/Random.h"
#include "platform/di/Injection.h"
#include "platform/tween/AnimationCurve.h"

namespace Ecs::Combat {

// What AttackHelper keeps.
struct AttackHelperNeeds {
    UmpireContext& _umpire;
    AttackContext& _attack;
    ItemsContext& _items;
    GameContext& _game;
    FsmContext& _fsm;
    FsmStateContext& _states;
    Platform::IRandom& _random;
};

// The only maker of Attack entities: every hit, whoever deals it, becomes one entity that the
// attack reaction chain resolves. Each DealDamage and DealTrueDamage makes one entity and returns
// it; the caller may add more (its Weapon).
class AttackHelper final : private Platform::Di::Keeps<AttackHelperNeeds> {
public:
    using Keeps::Keeps;

    // A strike by a creature, valued from its own sheet; powerMultiplier below 0.01 misses. Throws
    // when the dealer has no character sheet.
    AttackEntity& DealDamage(GameEntity& dealer, InstanceId targetId, float powerMultiplier);
    // A hit whose values the caller worked out (areas, projectiles).
    AttackEntity& DealDamage(InstanceId dealerId, InstanceId targetId, float power, float criticalChance,
                             float criticalMultiplier, float lifesteal);
    // A hit by a trap, valued from the sheet that carries the structure's id. Throws when there is none.
    AttackEntity& DealDamage(StructureEntity& dealer, InstanceId targetId);
    // A hit that ignores defence, by the target on itself.
    AttackEntity& DealTrueDamage(InstanceId target, float power);

    // An executable target, struck from behind in stealth with a weapon that can execute, while it
    // is not using an ability.
    bool IsExecution(GameEntity& dealer, InstanceId targetId);
    // The target's head state machine is in its ability state.
    bool IsUsingAbility(GameEntity& target);

    // For the item in the dealer's hand.
    float GetAttackMultiplier(const ::Ecs::Umpire::Character& character, GameEntity& dealer);
    // 0 without a weapon; ranged weapons take the range multiplier, every other the melee one.
    static float GetAttackMultiplier(const ::Ecs::Umpire::Character& character, const ItemsEntity* weapon);
    // The curve at the creature's level over its maximum level.
    static float GetDamageMultiplierFromCurve(const UmpireEntity& umpire,
                                              const Platform::Tween::AnimationCurve& damageCurve);

private:
    // The evaluated sheet of the Umpire entity of that id; throws naming the dealer when there is none.
    const ::Ecs::Umpire::Character& SheetOf(InstanceId dealer, const char* kind);
    ItemsEntity* WeaponOf(const GameEntity& dealer);
    AttackEntity& Create(InstanceId dealer, InstanceId target);
};

} // namespace Ecs::Combat
