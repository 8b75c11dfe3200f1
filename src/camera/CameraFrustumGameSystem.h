#pragma once

#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"
#include "platform/math/Plane.h"

#include <memory>
#include <vector>

namespace Ecs::Views {

// What CameraFrustumGameSystem keeps.
struct CameraFrustumGameSystemNeeds {
    GameContext& _game;
};

// Publishes the actual camera's six frustum planes on the camera entity every frame. The planes
// go into one array made once and the component is replaced with that same array, so readers see
// the current planes and the frame allocates nothing.
class CameraFrustumGameSystem final : public Ecs::AExecuteSystem,
                                      private Platform::Di::Keeps<CameraFrustumGameSystemNeeds> {
public:
    explicit CameraFrustumGameSystem(const CameraFrustumGameSystemNeeds& needs);
    void Execute() override;

private:
    std::shared_ptr<std::vector<Platform::Plane>> _cache;
};

} // namespace Ecs::Views
