/*
 * Projects world points into the view and casts rays back out of pixels, both from the owner's
 * world pose. The two directions share the same half-angle tangent and aspect ratio, which must
 * stay in step for one to undo the other. Main searches the object trees depth first.
 */
#include "camera/SceneCamera.h"

#include "camera/Placement.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Mathf.h"

#include <cmath>

namespace Behaviours {

namespace {

float TanHalfFov(const SceneCamera& camera) { return std::tan(camera.FieldOfView * 0.5f * Platform::Mathf::Deg2Rad); }

// The casts matter: in whole numbers 1920 / 1080 would be 1.
float Aspect(const SceneCamera& camera) {
    return static_cast<float>(camera.PixelWidth) / static_cast<float>(camera.PixelHeight);
}

SceneCamera* FindMain(Platform::Engine::SceneObject& object) {
    // An inactive object rules out its whole subtree, so its children are not visited.
    if (!object.ActiveInHierarchy()) return nullptr;
    for (SceneCamera* camera : object.GetBehaviours<SceneCamera>()) {
        if (camera->IsMain) return camera;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (SceneCamera* found = FindMain(object.Child(i))) return found;
    }
    return nullptr;
}

SceneCamera* FindMain(const Platform::Engine::Scene& scene) {
    for (Platform::Engine::SceneObject* root : scene.RootObjects()) {
        if (SceneCamera* found = FindMain(*root)) return found;
    }
    return nullptr;
}

} // namespace

Platform::Vector3 SceneCamera::WorldToViewportPoint(const Platform::Vector3& world) const {
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(Owner());
    const Platform::Vector3 view = Placement::Inverse(pose.rotation) * (world - pose.position);
    const float tanHalf = TanHalfFov(*this);
    // Dividing by depth gives the perspective: at 60 degrees, a point 10 ahead and 5.77 up lands
    // at y = 1, the top edge. A negative depth flips both offsets, so callers must check z to tell
    // points behind the camera.
    return {0.5f + 0.5f * view.x / (view.z * tanHalf * Aspect(*this)), 0.5f + 0.5f * view.y / (view.z * tanHalf),
            view.z};
}

Platform::Vector3 SceneCamera::WorldToScreenPoint(const Platform::Vector3& world) const {
    const Platform::Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(PixelWidth), viewport.y * static_cast<float>(PixelHeight), viewport.z};
}

Ray SceneCamera::ScreenPointToRay(const Platform::Vector2& screen) const {
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(Owner());
    const float tanHalf = TanHalfFov(*this);
    // Maps pixels to -1 through 1 across the view: at a width of 1920, pixel 0 gives -1 and 960
    // gives 0.
    const float ndcX = 2.0f * screen.x / static_cast<float>(PixelWidth) - 1.0f;
    const float ndcY = 2.0f * screen.y / static_cast<float>(PixelHeight) - 1.0f;
    const Platform::Vector3 local{ndcX * tanHalf * Aspect(*this), ndcY * tanHalf, 1.0f};
    const Platform::Vector3 direction = pose.rotation * local;
    // The direction still has a forward length of 1 here, so scaling it by NearClipPlane reaches
    // the near plane exactly; normalized first, it would fall short away from the centre.
    return {pose.position + direction * NearClipPlane, direction.Normalized()};
}

SceneCamera* SceneCamera::Main(Platform::Engine::SceneHost& host) {
    for (const Platform::Engine::Scene* scene : host.Scenes()) {
        if (SceneCamera* found = FindMain(*scene)) return found;
    }
    return FindMain(host.PersistentScene());
}

} // namespace Behaviours
