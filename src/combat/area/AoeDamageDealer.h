#pragma once

#include "combat/area/IAreaDamageFilter.h"
#include "combat/attack/AttackHelper.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Ecs::Combat {

// What AoeDamageDealer keeps.
struct AoeDamageDealerNeeds {
    std::vector<IAreaDamageFilter*> _filters;
    AttackHelper& _attacks;
};

// Deals a damage entity to the creatures its area holds: the first filter that takes the area
// chooses them, and each gets one Attack entity whose power is the damage's power on its curve at
// the creature's place. The damage's listeners hear of every hit as it is made.
class AoeDamageDealer final : private Platform::Di::Keeps<AoeDamageDealerNeeds> {
public:
    explicit AoeDamageDealer(const AoeDamageDealerNeeds& needs) : Keeps(needs) {}

    // An area no filter takes deals nothing.
    void DealDamage(CombatEntity& damage);

private:
    void DealDamageToAgent(CombatEntity& damage, GameEntity& creature, float position);
};

} // namespace Ecs::Combat
