#pragma once

class CombatEntity;

namespace Ecs::Combat {

// Turns a creature's linear place in an area into the place its damage curve is read at.
class IAreaPowerCalculator {
public:
    virtual ~IAreaPowerCalculator() = default;

    virtual float GetPower(CombatEntity& damage, float linearPower) = 0;
};

} // namespace Ecs::Combat
