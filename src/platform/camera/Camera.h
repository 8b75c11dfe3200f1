#pragma once

#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Plane.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <span>

namespace Platform::Cameras {

// A perspective camera on its scene object: a pinhole looking along the object's forward (+z) axis,
// its vertical field of view spread over the pixel rectangle. Viewport coordinates run from 0 to 1
// across the view, with z the depth along the view direction in world units (negative behind).
// Scale on the object or its parents does not change what the camera sees.
class Camera final : public Engine::ABehaviour {
public:
    float FieldOfView = 60.0f; // vertical, degrees
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;
    // The screen the camera renders to; the aspect follows it.
    int PixelWidth = 1920;
    int PixelHeight = 1080;
    // Marks the scene's main camera, which the camera helpers and the rig use.
    bool IsMain = false;

    bool IsEnabled() const { return _enabled; }
    void IsEnabled(bool enabled) { _enabled = enabled; }

    float Aspect() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The ray from the near plane through the viewport point or the pixel.
    Ray ViewportPointToRay(const Vector2& viewport) const;
    Ray ScreenPointToRay(const Vector2& screen) const;

    // Camera space to world space in the convention where the camera looks along its local -z, so
    // (0, 0, -5) lies five units in front of the view.
    Matrix4x4 CameraToWorldMatrix() const;

    // Left, right, bottom, top, near, far; every normal unit length and pointing into the view volume.
    void CalculateFrustumPlanes(std::span<Plane, 6> planes) const;

    // The first enabled main camera on an active object, searching the loaded scenes in load order
    // and then the objects that survive loads; nullptr when there is none.
    static Camera* Main(Engine::SceneHost& host);

private:
    // The placement and slopes of the view, kept while the object's world transform and the
    // settings stay as they were: projecting many points a frame reads the hierarchy once.
    struct View {
        Vector3 position;
        Quaternion rotation;
        Quaternion inverse;
        float tanHalf = 0.0f;
        float aspect = 0.0f;
    };
    const View& CurrentView() const;

    bool _enabled = true;
    mutable View _view;
    mutable bool _viewValid = false;
    mutable std::uint64_t _viewVersion = 0;
    mutable float _viewFov = 0.0f;
    mutable int _viewWidth = 0;
    mutable int _viewHeight = 0;
};

} // namespace Platform::Cameras
