#include "platform/camera/CameraRig.h"

#include "platform/camera/Camera.h"
#include "platform/engine/FrameLoop.h"

namespace Platform::Cameras {

CameraRig::CameraRig(Engine::FrameLoop& loop, Engine::SceneHost& host, const Engine::ITime& time)
    : _loop(loop), _host(host), _time(time), _token(loop.OnLateUpdate().Subscribe([this] { Update(); })) {}

CameraRig::~CameraRig() { _loop.OnLateUpdate().Unsubscribe(_token); }

void CameraRig::Update() {
    // The search walks the scenes, so it runs only when the brain it had is gone or left the main camera.
    CameraBrain* brain = _brain.Get();
    const Camera* camera = brain ? brain->Owner().GetBehaviour<Camera>() : nullptr;
    if (camera == nullptr || !camera->IsMain || !camera->IsEnabled() || !camera->Owner().ActiveInHierarchy()) {
        brain = CameraBrain::Main(_host);
        _brain = brain ? brain->Owner().GetBehaviourRefTo(*brain) : Engine::Ref<CameraBrain>{};
    }
    if (brain != nullptr) brain->UpdateBrain(_time.FrameCount(), _time.DeltaTime());
}

} // namespace Platform::Cameras
