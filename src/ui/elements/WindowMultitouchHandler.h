#pragma once

#include "platform/di/Injection.h"
#include "ui/framework/windows/keys/IWindowsController.h"

namespace Platform::Engine {
class SceneHost;
}

namespace Dudero {

// What WindowMultitouchHandler keeps.
struct WindowMultitouchHandlerNeeds {
    Platform::Engine::SceneHost& _host;
};

// Multi-touch input is on while a window that asks for it is current, off otherwise.
class WindowMultitouchHandler final : public Tarvesk::Windows::IOnWindowChangeListener,
                                      private Platform::Di::Keeps<WindowMultitouchHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IOnWindowChangeListener>;

    using Keeps::Keeps;

    void OnWindowChange(Tarvesk::Windows::IWindow* window) override;
};

} // namespace Dudero
