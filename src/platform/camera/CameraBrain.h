#pragma once

#include "platform/camera/DollyCart.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Event.h"
#include "platform/core/FrameLog.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"

#include <cstdint>
#include <vector>

namespace Platform::Cameras {

class Camera;

// A change of the live virtual camera; From is empty when nothing was live before.
struct LiveCameraChange {
    Engine::Ref<VirtualCamera> From;
    Engine::Ref<VirtualCamera> To;
};

// Drives the camera on its object from the virtual cameras added to it, once per frame after the
// late tick: the live camera is the enabled one of highest priority (ties to the latest change);
// a new live camera blends in over DefaultBlend seconds, position straight and rotation along the
// sphere; the camera takes the pose and field of view, then CameraUpdated fires.
class CameraBrain final : public Engine::ABehaviour {
public:
    float DefaultBlend = 2.0f; // seconds; 0 cuts

    void Add(VirtualCamera& camera);
    // Carts move on whether or not their camera is live.
    void Add(DollyCart& cart);

    void UpdateBrain(std::int64_t frame, float deltaTime);

    // nullptr before the first update that found an enabled camera.
    VirtualCamera* LiveCamera() const { return _live.Get(); }
    bool IsBlending() const { return _blending; }
    // 0 at the change, 1 when the new camera has the view alone.
    float BlendProgress() const;
    const CameraPose& Output() const { return _output; }

    Event<CameraBrain&>& CameraUpdated() { return _cameraUpdated; }

    const FrameLog<LiveCameraChange>& LiveCameraChanges() const { return _changes; }
    void ResetLog() { _changes.Reset(); }

    // The brain on the main camera's object; nullptr when there is none.
    static CameraBrain* Main(Engine::SceneHost& host);

private:
    friend class VirtualCamera;
    // Takes in the virtual cameras of the loaded scenes that came before the brain.
    void OnEnable() override;
    std::uint64_t NextStamp() { return ++_stamps; }
    VirtualCamera* ChooseLive();

    std::vector<Engine::Ref<VirtualCamera>> _cameras;
    std::vector<Engine::Ref<DollyCart>> _carts;
    Engine::Ref<VirtualCamera> _live;
    CameraPose _output;
    CameraPose _blendFrom;
    bool _hadLive = false; // a camera was live, so the view is somewhere to blend from
    bool _blending = false;
    float _blendElapsed = 0.0f;
    std::uint64_t _stamps = 0;
    Event<CameraBrain&> _cameraUpdated;
    FrameLog<LiveCameraChange> _changes;
};

} // namespace Platform::Cameras
