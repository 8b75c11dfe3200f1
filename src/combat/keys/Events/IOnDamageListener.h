#pragma once

class AttackEntity;
class CombatEntity;
class GameEntity;

namespace Ecs::Combat::Events {

// Told of every creature a damage area hits, with the new Attack entity and the place factor.
// Listeners are services of the scene container, so components hold them without owning them.
class IOnDamageListener {
public:
    virtual void OnDamage(CombatEntity& damage, GameEntity& creature, AttackEntity& attack, float factor) = 0;

protected:
    ~IOnDamageListener() = default;
};

} // namespace Ecs::Combat::Events
