#pragma once

// Least stand-in: the Combat particle holders need an engine particle system now; the engine's
// particle stand-in completes it. Until then it is any behaviour on the holder's scene object.

#include "platform/engine/SceneObject.h"

namespace Ecs::Combat {

// A handle that reads as gone once the engine destroyed the object.
using ParticleSystemRef = Platform::Engine::Ref<Platform::Engine::ABehaviour>;

} // namespace Ecs::Combat
