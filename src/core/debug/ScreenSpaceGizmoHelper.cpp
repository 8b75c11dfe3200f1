/*
 * Keeps a camera-to-world matrix in step with a camera brain and hands out copies moved by an
 * offset. The first request for a matrix subscribes; from then on the brain's update event drives
 * RefreshCamera, which overwrites the stored matrix that later requests read. Reset or destruction
 * ends the subscription, and a request after Reset starts a new one.
 */
#include "core/debug/ScreenSpaceGizmoHelper.h"

#include "platform/core/Exception.h"
#include "platform/math/Quaternion.h"

namespace Zelk::Extensions {

// The event handler captures a raw this, so it has to be removed before the object goes; when Get
// returns null there is no event left to leave.
ScreenSpaceGizmoHelper::~ScreenSpaceGizmoHelper() {
    if (_isSubscribed) {
        if (Platform::Cameras::CameraBrain* brain = _brain.Get()) brain->CameraUpdated().Unsubscribe(_token);
    }
}

void ScreenSpaceGizmoHelper::SubscribeToCameraUpdate() {
    if (_isSubscribed) throw Platform::Exception("[ScreenSpaceGizmoHelper] Already subscribed to the camera update");
    if (Platform::Cameras::CameraBrain* brain = _brain.Get())
        _token = brain->CameraUpdated().Subscribe(
            [this](Platform::Cameras::CameraBrain& updated) { RefreshCamera(updated); });
    _isSubscribed = true;
}

void ScreenSpaceGizmoHelper::UnsubscribeToCameraUpdate() {
    if (!_isSubscribed) throw Platform::Exception("[ScreenSpaceGizmoHelper] Not subscribed to the camera update");
    if (Platform::Cameras::CameraBrain* brain = _brain.Get()) brain->CameraUpdated().Unsubscribe(_token);
    _isSubscribed = false;
}

void ScreenSpaceGizmoHelper::RefreshCamera(const Platform::Cameras::CameraBrain& brain) {
    const Platform::Cameras::CameraPose& pose = brain.Output();
    const Platform::Vector3 right = pose.Rotation * Platform::Vector3::Right();
    const Platform::Vector3 up = pose.Rotation * Platform::Vector3::Up();
    // The camera looks along its local -z.
    const Platform::Vector3 back = (pose.Rotation * Platform::Vector3::Forward()) * -1.0f;
    // Columns 0 to 2 take the right, up and back axes, one component per row; the bottom row stays
    // 0, 0, 0, 1 from the identity.
    Platform::Matrix4x4 m = Platform::Matrix4x4::Identity();
    for (int row = 0; row < 3; ++row) {
        m(row, 0) = row == 0 ? right.x : (row == 1 ? right.y : right.z);
        m(row, 1) = row == 0 ? up.x : (row == 1 ? up.y : up.z);
        m(row, 2) = row == 0 ? back.x : (row == 1 ? back.y : back.z);
    }
    m(0, 3) = pose.Position.x;
    m(1, 3) = pose.Position.y;
    m(2, 3) = pose.Position.z;
    _cameraMatrix = m;
}

Platform::Matrix4x4 ScreenSpaceGizmoHelper::GetCameraMatrix(const Platform::Vector3& offset) {
    if (!_isSubscribed) SubscribeToCameraUpdate();
    // The camera matrix times a translation: the same axes, the origin moved along them.
    Platform::Matrix4x4 m = _cameraMatrix;
    // The default offset of 5 arrives as (0, 0, -5); column 2 points backwards, so the origin ends
    // up 5 units in front of the camera.
    const Platform::Vector3 moved = _cameraMatrix.MultiplyPoint3x4(offset);
    m(0, 3) = moved.x;
    m(1, 3) = moved.y;
    m(2, 3) = moved.z;
    return m;
}

void ScreenSpaceGizmoHelper::Reset() {
    if (_isSubscribed) UnsubscribeToCameraUpdate();
    _cameraMatrix = {};
}

} // namespace Zelk::Extensions
