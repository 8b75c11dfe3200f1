#pragma once

#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Behaviours {

struct Ray {
    Platform::Vector3 Origin;
    Platform::Vector3 Direction; // unit length

    Platform::Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

// A perspective camera on its scene object: a pinhole looking along the object's forward (+z) axis,
// its vertical field of view spread over the pixel rectangle. Viewport coordinates run from 0 to 1
// across the view, with z the depth in front of the camera.
class SceneCamera final : public Platform::Engine::ABehaviour {
public:
    float FieldOfView = 60.0f; // vertical, degrees
    float NearClipPlane = 0.3f;
    int PixelWidth = 1920;
    int PixelHeight = 1080;
    // Marks the scene's main camera, which the camera helpers use.
    bool IsMain = false;

    Platform::Vector3 WorldToViewportPoint(const Platform::Vector3& world) const;
    Platform::Vector3 WorldToScreenPoint(const Platform::Vector3& world) const;
    // The ray from the near plane through the pixel.
    Ray ScreenPointToRay(const Platform::Vector2& screen) const;

    // The first main camera on an active object, searching the loaded scenes in load order and
    // then the objects that survive loads; nullptr when there is none.
    static SceneCamera* Main(Platform::Engine::SceneHost& host);
};

} // namespace Behaviours
