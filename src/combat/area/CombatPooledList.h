#pragma once

#include "core/collections/APooledList.h"

class CombatEntity;

namespace Ecs::Combat {

// Combat entities collected for one pass, reused frame after frame.
using CombatPooledList = Zelk::Extensions::APooledList<CombatEntity*>;

} // namespace Ecs::Combat
