#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Platform::Ui {

// What a camera canvas asks of its camera: the world point at a distance in front of a screen
// point, the screen point of a world point, and the camera's turn.
class IUiCamera {
public:
    virtual ~IUiCamera() = default;

    // screen x, y in pixels; z the distance from the camera along its view.
    virtual Vector3 ScreenToWorldPoint(const Vector3& screen) const = 0;
    virtual Vector2 WorldToScreenPoint(const Vector3& world) const = 0;
    virtual Quaternion Rotation() const = 0;
};

} // namespace Platform::Ui
