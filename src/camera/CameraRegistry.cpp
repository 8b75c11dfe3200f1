// The camera kit's bindable classes: the camera model and the follow system.

#include "camera/CameraFollowSystem.h"
#include "camera/CameraFrustumGameSystem.h"
#include "camera/CameraModel.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterCamera(Composition::Registry& registry) {
    registry.Add<Ecs::Views::CameraFollowSystem>("CameraFollowSystem");
    registry.Add<Behaviours::CameraModel>("CameraModel");
    registry.Add<Ecs::Views::CameraFrustumGameSystem>("CameraFrustumGameSystem");
}

} // namespace Registries
