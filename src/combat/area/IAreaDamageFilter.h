#pragma once

#include "combat/area/AreaPooledList.h"

class CombatEntity;

namespace Ecs::Combat {

// One shape of damage area: it says whether a damage entity is its shape and chooses the creatures
// inside it.
class IAreaDamageFilter {
public:
    virtual ~IAreaDamageFilter() = default;

    virtual bool Accepts(CombatEntity& damage) = 0;
    // The creatures hit, in the order they are dealt to. The caller disposes the list.
    virtual AreaPooledList& ProcessArea(CombatEntity& damage) = 0;
};

} // namespace Ecs::Combat
