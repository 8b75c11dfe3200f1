#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"

namespace Platform::Cameras {
class Camera;
}
namespace Tarvesk::Windows {
class IWindowsController;
}

namespace Ui::Hud {

// A hook on the main camera, ticked every frame. What it should do is not settled: it has slots for
// the main camera and the window stack, sets neither, and its tick does nothing.
class MainCameraDisabler final : public Platform::Di::ITickable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::ITickable>;

    void Tick() override {}

    const Platform::Engine::Ref<Platform::Cameras::Camera>& MainCamera() const { return _mainCamera; }
    Tarvesk::Windows::IWindowsController* WindowsController() const { return _windowsController; }

private:
    Platform::Engine::Ref<Platform::Cameras::Camera> _mainCamera;
    Tarvesk::Windows::IWindowsController* _windowsController = nullptr;
};

} // namespace Ui::Hud
