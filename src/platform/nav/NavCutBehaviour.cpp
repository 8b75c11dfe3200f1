/*
 * Turns a box or circle set on a scene object into a world volume, and tells a listener when that
 * volume may have changed. A new shape, a flip of the enabled switch and a move of the watched
 * object meet in Changed; OnDestroy or the destructor reports the removal. No volume is kept:
 * WorldVolume works it out from the owner's pose at each call.
 */
#include "platform/nav/NavCutBehaviour.h"

#include "platform/physics/Geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Platform::Nav {

namespace {

constexpr int CircleSegments = 16;

// The w part needs no test: with x, y and z near zero it is 1 or -1, and both stand for no
// rotation.
bool IsIdentity(const Quaternion& rotation) {
    return std::fabs(rotation.x) < 1e-5f && std::fabs(rotation.y) < 1e-5f && std::fabs(rotation.z) < 1e-5f;
}

// The dot product is the cosine of the tilt, so a lean of up to about 0.8 degrees passes, and so
// does a turn about the vertical axis.
bool IsUpright(const Quaternion& rotation) { return Vector3::Dot(rotation * Vector3::Up(), Vector3::Up()) > 0.9999f; }

} // namespace

NavCutBehaviour::NavCutBehaviour(INavCutListener& listener, CutShape shape) : _listener(&listener), _shape(shape) {
    // A new cut is enabled: it asks for its first carve once it sits on its object.
    _listener->OnCutChanged(*this);
}

NavCutBehaviour::~NavCutBehaviour() {
    // After OnDestroy the listener has already been told, and a detached one is null, so neither
    // is called here.
    if (!_removed && _listener) _listener->OnCutRemoved(*this);
}

void NavCutBehaviour::enabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    Changed();
}

bool NavCutBehaviour::IsActiveAndEnabled() const { return _enabled && !_removed && Owner().ActiveInHierarchy(); }

void NavCutBehaviour::Shape(const CutShape& shape) {
    _shape = shape;
    Changed();
}

void NavCutBehaviour::Watch() {
    if (_watching || _removed) return;
    Owner().AddWatcher(*this);
    _watching = true;
}

void NavCutBehaviour::StopWatching() {
    if (!_watching) return;
    Owner().RemoveWatcher(*this);
    _watching = false;
}

void NavCutBehaviour::OnDestroy() {
    StopWatching();
    // Set before the listener is called, so the cut already counts as inactive inside
    // OnCutRemoved.
    _removed = true;
    if (_listener) _listener->OnCutRemoved(*this);
}

void NavCutBehaviour::OnSceneObjectChanged(Engine::SceneObject&) {
    // A disabled cut that carves nothing has nothing to move.
    if (_enabled || _appliedBounds) Changed();
}

void NavCutBehaviour::Changed() {
    if (_listener && !_removed) _listener->OnCutChanged(*this);
}

AreaVolume NavCutBehaviour::WorldVolume() const {
    const Physics::WorldPose pose = Physics::PoseOf(Owner());
    const Vector3 center = pose.TransformPoint(_shape.center);
    if (_shape.shape == ECutShape::Box) {
        // A mirrored object has a negative scale: size 2 at scale -3 still gives a half of 3.
        const Vector3 half{std::fabs(_shape.size.x * pose.scale.x) * 0.5f,
                           std::fabs(_shape.size.y * pose.scale.y) * 0.5f,
                           std::fabs(_shape.size.z * pose.scale.z) * 0.5f};
        if (IsIdentity(pose.rotation)) {
            AreaVolume volume;
            volume.kind = AreaVolume::EKind::Box;
            volume.boxMin = center - half;
            volume.boxMax = center + half;
            volume.bounds = {center, half};
            return volume;
        }
        // Turned, pitched or rolled: the prism over its footprint.
        std::vector<Vector3> corners;
        float minY = center.y;
        float maxY = center.y;
        // The low three bits of i choose the signs: 5 is +x, -y, +z.
        for (int i = 0; i < 8; ++i) {
            const Vector3 local{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
            const Vector3 corner = center + pose.rotation * local;
            corners.push_back(corner);
            minY = std::min(minY, corner.y);
            maxY = std::max(maxY, corner.y);
        }
        return AreaVolume::Prism(corners, minY, maxY);
    }
    // The larger of the two scales covers the stretched circle: radius 0.5 at scales 2 and 3
    // becomes 1.5.
    const float radius = _shape.radius * std::max(std::fabs(pose.scale.x), std::fabs(pose.scale.z));
    const float height = _shape.height * std::fabs(pose.scale.y);
    if (IsUpright(pose.rotation)) {
        AreaVolume volume;
        volume.kind = AreaVolume::EKind::Cylinder;
        volume.base = {center.x, center.y - height * 0.5f, center.z};
        volume.radius = radius;
        volume.height = height;
        volume.bounds = {center, {radius, height * 0.5f, radius}};
        return volume;
    }
    std::vector<Vector3> points;
    float minY = center.y;
    float maxY = center.y;
    for (int end = -1; end <= 1; end += 2) {
        for (int i = 0; i < CircleSegments; ++i) {
            // Steps of 22.5 degrees, the same on both ends of the tilted cylinder.
            const float angle = static_cast<float>(i) * 2.0f * 3.14159265f / CircleSegments;
            const Vector3 local{std::cos(angle) * radius, static_cast<float>(end) * height * 0.5f,
                                std::sin(angle) * radius};
            const Vector3 point = center + pose.rotation * local;
            points.push_back(point);
            minY = std::min(minY, point.y);
            maxY = std::max(maxY, point.y);
        }
    }
    return AreaVolume::Prism(points, minY, maxY);
}

} // namespace Platform::Nav
