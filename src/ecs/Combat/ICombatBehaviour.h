#pragma once

class CombatEntity;

namespace Ecs::Combat {

// The scene behaviour of a pooled combat effect. Spawn starts playing it from the entity's
// components; Despawn makes it forget the entity before its object goes back to the pool. A
// behaviour flags its entity Destroyed when it ends (grenades and missiles set Complete instead).
class ICombatBehaviour {
public:
    virtual void Spawn(CombatEntity& entity) = 0;
    virtual void Despawn(CombatEntity& entity) = 0;

protected:
    ~ICombatBehaviour() = default;
};

} // namespace Ecs::Combat
