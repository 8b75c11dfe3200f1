#pragma once

#include "combat/attack/IDamageCalculator.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Ecs::Combat {

// What RegularDamage keeps.
struct RegularDamageNeeds {
    UmpireContext& _umpire;
};

// A hit reduced by the target's defense, read when the hit is valued: a thousand defense or more
// leaves 1, and a regular hit always deals a whole number of at least 1.
class RegularDamage final : public IDamageCalculator, private Platform::Di::Keeps<RegularDamageNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IDamageCalculator>;

    using Keeps::Keeps;

    bool Accepts(const AttackEntity& attack) const override;
    float Evaluate(const AttackEntity& attack) const override;
};

// A hit whose power is the damage: no defense, no critical, no rounding. A hit without a damage
// type is one.
class TrueDamage final : public IDamageCalculator {
public:
    using Injection = Platform::Di::Interfaces<IDamageCalculator>;

    bool Accepts(const AttackEntity& attack) const override;
    float Evaluate(const AttackEntity& attack) const override;
};

// What DamageCalculatorsProvider keeps.
struct DamageCalculatorsProviderNeeds {
    std::vector<IDamageCalculator*> _calculators;
};

// Asks the first calculator, in binding order, that accepts the hit.
class DamageCalculatorsProvider final : public IDamageCalculatorsProvider,
                                        private Platform::Di::Keeps<DamageCalculatorsProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IDamageCalculatorsProvider>;

    explicit DamageCalculatorsProvider(const DamageCalculatorsProviderNeeds& needs) : Keeps(needs) {}

    // Throws when none accepts it.
    float Evaluate(const AttackEntity& attack) const override;
};

} // namespace Ecs::Combat
