/*
 * Works out how much damage a finished hit deals. DamageCalculatorsProvider offers the hit to its
 * calculators one by one and returns the answer of the first that accepts it. RegularDamage looks
 * up the target's character sheet through the umpire context on each call, so a change of defense
 * counts from the next hit on.
 */
#include "combat/attack/DamageCalculators.h"

#include "ecs/Attack/AttackEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Ecs::Combat {

using ::Ecs::Umpire::EDamageType;

bool RegularDamage::Accepts(const AttackEntity& attack) const {
    // The presence test has to come first: the damage type is read only from a hit that carries
    // one.
    return attack.hasDamageType() && attack.damageType().Value == EDamageType::Regular;
}

float RegularDamage::Evaluate(const AttackEntity& attack) const {
    const InstanceId target = attack.target().Id;
    const UmpireEntity* sheet = GetEntityWithId(_umpire, target);
    if (sheet == nullptr || !sheet->hasCharacter())
        throw Platform::Exception("[RegularDamage] The target " + target.ToString() + " of " + attack.ToString() +
                                  " has no character sheet");
    const float defense = sheet->character().Reference->Defense;
    // Each point of defense takes a thousandth off the hit. The clamp keeps a negative defense
    // from raising the damage above the hit's power.
    const float absorb = std::clamp((1000.0f - defense) * 0.001f, 0.0f, 1.0f);
    const float multiplier = attack.isCritical() ? attack.criticalMultiplier().Amount : 1.0f;
    // Defense 250, power 25 and a critical multiplier of 1.5 give 0.75 * 37.5 = 28.125, so 28. The
    // minimum is applied before rounding down, which keeps 0.4 from becoming 0.
    return std::floor(std::max(absorb * (attack.power().Amount * multiplier), 1.0f));
}

bool TrueDamage::Accepts(const AttackEntity& attack) const {
    return !attack.hasDamageType() || attack.damageType().Value == EDamageType::True;
}

float TrueDamage::Evaluate(const AttackEntity& attack) const { return attack.power().Amount; }

float DamageCalculatorsProvider::Evaluate(const AttackEntity& attack) const {
    // RegularDamage and TrueDamage never accept the same hit, so their order does not matter; a
    // calculator that overlaps one of them would make it matter.
    for (const IDamageCalculator* calculator : _calculators) {
        if (calculator->Accepts(attack)) return calculator->Evaluate(attack);
    }
    throw Platform::Exception("Can't find calculator for attack '" + attack.ToString() + "'!");
}

} // namespace Ecs::Combat
