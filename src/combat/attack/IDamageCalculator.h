#pragma once

class AttackEntity;

namespace Ecs::Combat {

// Turns one kind of finished hit into health loss.
class IDamageCalculator {
public:
    virtual ~IDamageCalculator() = default;
    virtual bool Accepts(const AttackEntity& attack) const = 0;
    virtual float Evaluate(const AttackEntity& attack) const = 0;
};

// The damage a hit deals before the target's health caps it.
class IDamageCalculatorsProvider {
public:
    virtual ~IDamageCalculatorsProvider() = default;
    virtual float Evaluate(const AttackEntity& attack) const = 0;
};

} // namespace Ecs::Combat
