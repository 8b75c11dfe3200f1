#pragma once

#include "platform/camera/CameraBrain.h"
#include "platform/core/Event.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"

namespace Platform::Engine {
class FrameLoop;
}

namespace Platform::Cameras {

// Runs the main camera's brain once per frame, after every kernel's late tick and before the GUI
// pass, so the view follows what the frame moved. Unhooks itself when it goes.
class CameraRig {
public:
    CameraRig(Engine::FrameLoop& loop, Engine::SceneHost& host, const Engine::ITime& time);
    ~CameraRig();
    CameraRig(const CameraRig&) = delete;
    CameraRig& operator=(const CameraRig&) = delete;

    // The brain the last frame ran; nullptr while there is none.
    CameraBrain* Brain() const { return _brain.Get(); }

private:
    void Update();

    Engine::FrameLoop& _loop;
    Engine::SceneHost& _host;
    const Engine::ITime& _time;
    Engine::Ref<CameraBrain> _brain;
    Event<>::Token _token;
};

} // namespace Platform::Cameras
