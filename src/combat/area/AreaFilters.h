#pragma once

// The two small collaborators of the shaped areas: who may be hit, and where on its curve.

#include "combat/area/IAreaComponentsFilter.h"
#include "combat/area/IAreaPowerCalculator.h"
#include "platform/di/Injection.h"

#include <algorithm>

namespace Ecs::Combat {

// Never the attacker itself nor the dead; with a list of hostile teams, only creatures of those teams.
class AliveAndNotSomeAreaComponentsFilter final : public IAreaComponentsFilter {
public:
    using Injection = Platform::Di::Interfaces<IAreaComponentsFilter>;

    bool Accepts(CombatEntity& damage, GameEntity& creature) override;
};

// The place itself, kept within [0, 1].
class ClampAreaPowerCalculator final : public IAreaPowerCalculator {
public:
    using Injection = Platform::Di::Interfaces<IAreaPowerCalculator>;

    float GetPower(CombatEntity&, float linearPower) override { return std::clamp(linearPower, 0.0f, 1.0f); }
};

} // namespace Ecs::Combat
