/*
 * Projects between world, viewport and pixel space for a perspective camera, and finds the main
 * camera in the loaded scenes. The point and ray methods share a cached view that is rebuilt when
 * the owner's version, the field of view or the pixel size changes. The matrix and the frustum
 * planes read the pose afresh on each call.
 */
#include "platform/camera/Camera.h"

#include "platform/engine/WorldPose.h"
#include "platform/math/Mathf.h"

#include <cmath>

namespace Platform::Cameras {

namespace {

// Half the view's height at depth 1: a 60 degree field of view gives tan(30°), about 0.577.
float TanHalfFov(const Camera& camera) { return std::tan(camera.FieldOfView * 0.5f * Mathf::Deg2Rad); }

// Walks without building lists: the rig looks for the main camera every frame while there is none.
Camera* FindMain(Engine::SceneObject& object) {
    // An inactive object ends the search for its whole subtree. Otherwise the object's own cameras
    // come before its children's, depth first.
    if (!object.ActiveInHierarchy()) return nullptr;
    Camera* found = nullptr;
    object.ForEachBehaviour<Camera>([&found](Camera& camera) {
        if (found == nullptr && camera.IsMain && camera.IsEnabled()) found = &camera;
    });
    for (std::size_t i = 0; found == nullptr && i < object.ChildCount(); ++i) found = FindMain(object.Child(i));
    return found;
}

Camera* FindMain(const Engine::Scene& scene) {
    Camera* found = nullptr;
    // The assignment inside the return both keeps the camera and tells FindRoot whether this root
    // had one.
    scene.FindRoot([&found](Engine::SceneObject& root) { return (found = FindMain(root)) != nullptr; });
    return found;
}

// The plane is dot(unit, p) + distance = 0, positive on the side the normal points to. Normal (0,
// 0, 2) through (0, 0, 5) becomes (0, 0, 1) with distance -5.
Plane Through(const Vector3& normal, const Vector3& point) {
    const Vector3 unit = normal.Normalized();
    return {unit, -Vector3::Dot(unit, point)};
}

} // namespace

// The casts matter: integer division would turn 1920 / 1080 into 1 instead of about 1.78.
float Camera::Aspect() const { return static_cast<float>(PixelWidth) / static_cast<float>(PixelHeight); }

// A new setting that feeds View must join this comparison, or the projections keep using the old
// value. The clip planes are left out because View does not hold them. The reference is to the
// cache itself, which the next rebuild overwrites.
const Camera::View& Camera::CurrentView() const {
    const std::uint64_t version = Owner().Version();
    if (!_viewValid || version != _viewVersion || FieldOfView != _viewFov || PixelWidth != _viewWidth ||
        PixelHeight != _viewHeight) {
        const Engine::WorldPose pose = Engine::PoseOf(Owner());
        _view = {pose.position, pose.rotation, Quaternion::Inverse(pose.rotation), TanHalfFov(*this), Aspect()};
        _viewValid = true;
        _viewVersion = version;
        _viewFov = FieldOfView;
        _viewWidth = PixelWidth;
        _viewHeight = PixelHeight;
    }
    return _view;
}

// For an unrotated camera at the origin with 90 degrees and aspect 2, the point (1, 1, 2) lands at
// (0.625, 0.75, 2). Behind the camera z is negative and x and y come out mirrored, so check z
// before using them.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const View& view = CurrentView();
    const Vector3 local = view.inverse * (world - view.position);
    return {0.5f + 0.5f * local.x / (local.z * view.tanHalf * view.aspect),
            0.5f + 0.5f * local.y / (local.z * view.tanHalf), local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(PixelWidth), viewport.y * static_cast<float>(PixelHeight), viewport.z};
}

Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
    const View& view = CurrentView();
    const Vector3 local{(2.0f * viewport.x - 1.0f) * view.tanHalf * view.aspect,
                        (2.0f * viewport.y - 1.0f) * view.tanHalf, 1.0f};
    const Vector3 direction = view.rotation * local;
    // Before normalizing, the direction has depth 1, so scaling it by NearClipPlane lands on the
    // near plane even away from the centre. A unit direction would fall short of it there.
    return {view.position + direction * NearClipPlane, direction.Normalized()};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    return ViewportPointToRay({screen.x / static_cast<float>(PixelWidth), screen.y / static_cast<float>(PixelHeight)});
}

Matrix4x4 Camera::CameraToWorldMatrix() const {
    const Engine::WorldPose pose = Engine::PoseOf(Owner());
    // The third column is negated so that local -z maps to the object's forward axis.
    const Vector3 columns[] = {pose.rotation * Vector3::Right(), pose.rotation * Vector3::Up(),
                               -(pose.rotation * Vector3::Forward()), pose.position};
    Matrix4x4 matrix;
    for (int column = 0; column < 4; ++column) {
        const Vector3& value = columns[column];
        matrix(0, column) = value.x;
        matrix(1, column) = value.y;
        matrix(2, column) = value.z;
    }
    matrix(3, 3) = 1.0f;
    return matrix;
}

void Camera::CalculateFrustumPlanes(std::span<Plane, 6> planes) const {
    const Engine::WorldPose pose = Engine::PoseOf(Owner());
    const Vector3 right = pose.rotation * Vector3::Right();
    const Vector3 up = pose.rotation * Vector3::Up();
    const Vector3 forward = pose.rotation * Vector3::Forward();
    // At 90 degrees and aspect 1 both slopes are 1, so the left normal is right + forward, at
    // right angles to the left edge -right + forward.
    const float tanVertical = TanHalfFov(*this);
    const float tanHorizontal = tanVertical * Aspect();
    // Each side plane holds the eye and one edge of the view, so its inward normal is the side's
    // axis tilted forward by that edge's slope.
    planes[0] = Through(right + forward * tanHorizontal, pose.position);
    planes[1] = Through(-right + forward * tanHorizontal, pose.position);
    planes[2] = Through(up + forward * tanVertical, pose.position);
    planes[3] = Through(-up + forward * tanVertical, pose.position);
    planes[4] = Through(forward, pose.position + forward * NearClipPlane);
    planes[5] = Through(-forward, pose.position + forward * FarClipPlane);
}

// The persistent scene comes last, so a main camera in a loaded scene wins over one that survives
// loads.
Camera* Camera::Main(Engine::SceneHost& host) {
    for (std::size_t i = 0; i < host.SceneCount(); ++i) {
        if (Camera* found = FindMain(host.SceneAt(i))) return found;
    }
    return FindMain(host.PersistentScene());
}

} // namespace Platform::Cameras
