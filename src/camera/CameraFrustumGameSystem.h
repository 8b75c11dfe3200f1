#pragma once

#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"
#include "platform/math/Plane.h"

#include <memory>
#include <vector>

namespace Ecs::Views {

// Publishes the actual camera's six frustum planes on the camera entity every frame. The planes
// go into one array made once and the component is replaced with that same array, so readers see
// the current planes and the frame allocates nothing.
class CameraFrustumGameSystem final : public Ecs::AExecuteSystem {
public:
    explicit CameraFrustumGameSystem(GameContext& game);
    void Execute() override;

private:
    std::shared_ptr<std::vector<Platform::Plane>> _cache;
    GameContext& _game;
};

} // namespace Ecs::Views
