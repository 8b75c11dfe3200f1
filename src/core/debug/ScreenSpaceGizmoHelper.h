#pragma once

#include "platform/camera/CameraBrain.h"
#include "platform/core/Event.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace Zelk::Extensions {

// A matrix that pins gizmos in front of the camera: the camera-to-world matrix (looking along its
// local -z) of the rig's last update, times an offset. One per run, held by the project; it follows
// the brain it is given and reads as all zero until that brain's first update after subscribing.
class ScreenSpaceGizmoHelper {
public:
    explicit ScreenSpaceGizmoHelper(Platform::Engine::Ref<Platform::Cameras::CameraBrain> brain = {})
        : _brain(std::move(brain)) {}
    ScreenSpaceGizmoHelper(const ScreenSpaceGizmoHelper&) = delete;
    ScreenSpaceGizmoHelper& operator=(const ScreenSpaceGizmoHelper&) = delete;
    ~ScreenSpaceGizmoHelper();

    // Refused when already subscribed (or, for the second, when not).
    void SubscribeToCameraUpdate();
    void UnsubscribeToCameraUpdate();
    void RefreshCamera(const Platform::Cameras::CameraBrain& brain);

    Platform::Matrix4x4 GetCameraMatrix(float offset = 5.0f) {
        return GetCameraMatrix(Platform::Vector3{0, 0, -offset});
    }
    Platform::Matrix4x4 GetCameraMatrix(const Platform::Vector3& offset);

    bool IsSubscribed() const { return _isSubscribed; }
    // For tests: back to the start of a run.
    void Reset();

private:
    Platform::Engine::Ref<Platform::Cameras::CameraBrain> _brain;
    bool _isSubscribed = false;
    Platform::Event<Platform::Cameras::CameraBrain&>::Token _token{};
    Platform::Matrix4x4 _cameraMatrix;
};

} // namespace Zelk::Extensions
