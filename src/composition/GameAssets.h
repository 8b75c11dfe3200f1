#pragma once

#include "composition/ProjectContent.h"
#include "platform/core/Random.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/FrameLoop.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"

namespace Ecs::Scenes {

// What the game registers with the engine's asset system before its scenes: the weapons' models, the
// loot piles and the visual of an item without one of its own, and the interface panels the scenes'
// interface assets name by address. The panels animate on `tweens` and the scheduler's clock. The
// combat effects' objects step in the frame loop and cast into `physics` (none: they never hit). The
// damage numbers draw their flight from `random`, the run's source.
void RegisterGameAssets(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                        Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop,
                        Platform::IRandom& random, const Bootstrap::ProjectContent& project,
                        Platform::Physics::PhysicsWorld* physics = nullptr);

} // namespace Ecs::Scenes
