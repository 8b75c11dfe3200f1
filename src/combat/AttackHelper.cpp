/*
 * Creates the Attack entity for true damage, with the target as its own applicator, and returns it
 * for further additions.
 */
#include "combat/AttackHelper.h"

namespace Ecs::Combat {

AttackEntity& AttackHelper::DealTrueDamage(InstanceId target, float power) {
    AttackEntity& attack = *_attack.CreateEntity();
    attack.AddApplicator(target);
    attack.AddTarget(target);
    attack.AddPower(power);
    attack.AddDamageType(::Ecs::Umpire::EDamageType::True);
    return attack;
}

} // namespace Ecs::Combat
