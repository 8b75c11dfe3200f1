#pragma once

#include "core/ids/InstanceId.h"
#include "ecs/Attack/AttackContext.h"
#include "platform/di/Injection.h"

namespace Ecs::Combat {

// Makes the Attack entities through which damage reaches a creature; the combat rules resolve
// them. Only true damage is made here so far.
class AttackHelper final {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<>, AttackContext&>;

    explicit AttackHelper(AttackContext& attack) : _attack(attack) {}

    // A hit that ignores defence, by the target on itself; the caller may add more (its Weapon).
    AttackEntity& DealTrueDamage(InstanceId target, float power);

private:
    AttackContext& _attack;
};

} // namespace Ecs::Combat
