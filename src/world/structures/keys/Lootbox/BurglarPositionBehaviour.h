#pragma once

// Least stand-in: the Structure components need this type now; the loot subsystem completes it.

#include "platform/engine/SceneObject.h"

namespace Ecs::Lootbox {

// The scene behaviour at one place where a lootbox chest is shown.
class BurglarPositionBehaviour;

// A handle that reads as gone once the behaviour's object is destroyed.
using BurglarPositionBehaviourRef = ::Platform::Engine::Ref<BurglarPositionBehaviour>;

} // namespace Ecs::Lootbox
