#pragma once

// The shapes of damage areas, one filter each, bound in this order: a direct hit on a named
// target, a wedge cut from a circle, a flat circle, a box ahead of its origin.

#include "combat/area/IAreaComponentsFilter.h"
#include "combat/area/IAreaDamageFilter.h"
#include "combat/area/IAreaPowerCalculator.h"
#include "ecs/Game/GameContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/math/Vector3.h"

namespace Ecs::Combat {

// What TargetAreaDamageFilter keeps.
struct TargetAreaDamageFilterNeeds {
    GameContext& _game;
};

// The request's own target, if it stands within the attacker's weapon reach of the hit: whole
// (place 1), whatever its team and whether or not it is dead. The damage ends with its first use,
// so a Target area over time hits once.
class TargetAreaDamageFilter final : public IAreaDamageFilter,
                                     private Platform::Di::Keeps<TargetAreaDamageFilterNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IAreaDamageFilter>;

    using Keeps::Keeps;

    bool Accepts(CombatEntity& damage) override;
    AreaPooledList& ProcessArea(CombatEntity& damage) override;
    void DrawGizmo(Zelk::Extensions::JizmoDrawer& drawer, CombatEntity& damage) override;
};

// What CircleAreaDamageFilter keeps.
struct CircleAreaDamageFilterNeeds {
    GameContext& _game;
    IAreaComponentsFilter& _components;
    IAreaPowerCalculator& _power;
};

// A flat disc around the hit with a height limit above its centre (the radius, at most 2 m) and
// none below it. The place is the ground distance over the radius.
class CircleAreaDamageFilter final : public IAreaDamageFilter,
                                     private Platform::Di::Keeps<CircleAreaDamageFilterNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IAreaDamageFilter>;

    explicit CircleAreaDamageFilter(const CircleAreaDamageFilterNeeds& needs);

    bool Accepts(CombatEntity& damage) override;
    AreaPooledList& ProcessArea(CombatEntity& damage) override;
    void DrawGizmo(Zelk::Extensions::JizmoDrawer& drawer, CombatEntity& damage) override;

private:
    // Reads the centre and squared radius stored by the pass that runs.
    bool IsAcceptable(CombatEntity& damage, GameEntity& creature);

    Platform::Ecs::Group<GameEntity>& _damageable;
    Platform::Vector3 _position;
    float _radiusSquared = 0.0f;
};

// What ConeAreaDamageFilter keeps.
struct ConeAreaDamageFilterNeeds {
    CircleAreaDamageFilter& _circle;
};

// The circle of the cone's length, cut to the wedge that opens along the hit's normal.
class ConeAreaDamageFilter final : public IAreaDamageFilter, private Platform::Di::Keeps<ConeAreaDamageFilterNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IAreaDamageFilter>;

    using Keeps::Keeps;

    bool Accepts(CombatEntity& damage) override;
    AreaPooledList& ProcessArea(CombatEntity& damage) override;
    void DrawGizmo(Zelk::Extensions::JizmoDrawer& drawer, CombatEntity& damage) override;
};

// What BoxAreaDamageFilter keeps.
struct BoxAreaDamageFilterNeeds {
    GameContext& _game;
    IAreaComponentsFilter& _components;
    IAreaPowerCalculator& _power;
};

// A rectangle ahead of the origin along the normal's ground part, reaching a little further for a
// wide body; heights play no part. The place is the square root of the share of the length ahead.
class BoxAreaDamageFilter final : public IAreaDamageFilter, private Platform::Di::Keeps<BoxAreaDamageFilterNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IAreaDamageFilter>;

    explicit BoxAreaDamageFilter(const BoxAreaDamageFilterNeeds& needs);

    bool Accepts(CombatEntity& damage) override;
    AreaPooledList& ProcessArea(CombatEntity& damage) override;
    void DrawGizmo(Zelk::Extensions::JizmoDrawer& drawer, CombatEntity& damage) override;

private:
    Platform::Ecs::Group<GameEntity>& _damageable;
};

} // namespace Ecs::Combat
