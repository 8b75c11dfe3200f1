#pragma once

// Least stand-in: the Dudero components need this type now; the button animations complete it.

#include <memory>

namespace Ecs::Duderos {

// A running button animation. Components hold it by reference: the animation system and the
// element see one object.
class AnimationData;

using AnimationDataRef = std::shared_ptr<AnimationData>;

} // namespace Ecs::Duderos
