#pragma once

#include "platform/engine/SceneObject.h"

namespace Ecs::Views {

// Marks the scene object under which new views go when nothing else is asked for.
class DefaultParentBehaviour final : public Platform::Engine::ABehaviour {};

} // namespace Ecs::Views
