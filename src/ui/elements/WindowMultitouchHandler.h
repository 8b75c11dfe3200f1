#pragma once

#include "platform/di/Injection.h"
#include "ui/framework/windows/keys/IWindowsController.h"

namespace Platform::Engine {
class SceneHost;
}

namespace Dudero {

// Multi-touch input is on while a window that asks for it is current, off otherwise.
class WindowMultitouchHandler final : public Tarvesk::Windows::IOnWindowChangeListener {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IOnWindowChangeListener>;

    explicit WindowMultitouchHandler(Platform::Engine::SceneHost& host) : _host(host) {}

    void OnWindowChange(Tarvesk::Windows::IWindow* window) override;

private:
    Platform::Engine::SceneHost& _host;
};

} // namespace Dudero
