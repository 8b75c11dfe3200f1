#pragma once

#include "combat/area/AreaPooledList.h"

class CombatEntity;

namespace Zelk::Extensions {
class JizmoDrawer;
}

namespace Ecs::Combat {

// One shape of damage area: it says whether a damage entity is its shape and chooses the creatures
// inside it.
class IAreaDamageFilter {
public:
    virtual ~IAreaDamageFilter() = default;

    virtual bool Accepts(CombatEntity& damage) = 0;
    // The creatures hit, in the order they are dealt to. The caller disposes the list.
    virtual AreaPooledList& ProcessArea(CombatEntity& damage) = 0;
    // Records the area of a damage entity this filter accepts, and who stands in it, for debug
    // drawing; shapes without a colour of their own take the drawer's.
    virtual void DrawGizmo(Zelk::Extensions::JizmoDrawer& drawer, CombatEntity& damage) = 0;
};

} // namespace Ecs::Combat
