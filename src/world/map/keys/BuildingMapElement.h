#pragma once

// Least stand-in: the Map components need this type now; the world map completes it.

#include "platform/engine/SceneObject.h"

namespace Ecs::Maps {

// The pooled controller of a location's map element: its button and its panel.
class BuildingMapElement;

// A handle that reads as gone once the element's object is destroyed.
using BuildingMapElementRef = ::Platform::Engine::Ref<BuildingMapElement>;

} // namespace Ecs::Maps
