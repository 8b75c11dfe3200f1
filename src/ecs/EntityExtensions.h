#pragma once

#include "platform/ecs/Entity.h"

namespace Ecs::EntityExtensions {

// For references held across frames or awaits, or got from a look-up that may find nothing.
inline bool IsNotNullAndEnabled(const Platform::Ecs::Entity* entity) { return entity && entity->isEnabled(); }
inline bool IsNullOrDisabled(const Platform::Ecs::Entity* entity) { return !IsNotNullAndEnabled(entity); }

} // namespace Ecs::EntityExtensions
