#pragma once

class CombatEntity;
class GameEntity;

namespace Ecs::Combat {

// Whether a creature inside an area may be hit by it at all.
class IAreaComponentsFilter {
public:
    virtual ~IAreaComponentsFilter() = default;

    virtual bool Accepts(CombatEntity& damage, GameEntity& creature) = 0;
};

} // namespace Ecs::Combat
