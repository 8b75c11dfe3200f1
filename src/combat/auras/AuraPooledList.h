#pragma once

#include "core/collections/APooledList.h"
#include "ecs/Aura/AuraFwd.h"

namespace Ecs::Auras {

// Aura entities gathered for a walk that changes the set they came from.
using AuraPooledList = Zelk::Extensions::APooledList<AuraEntity*>;

} // namespace Ecs::Auras
