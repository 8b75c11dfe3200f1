#pragma once

#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"
#include "ui/framework/windows/keys/IWindowsController.h"

#include <vector>

namespace Tarvesk::Windows {

// Fans every change of the current window out to the scene's window-change listeners, in binding
// order; it is the stack's one change callback from the scene's start.
class WindowChangeControllerSystem final : public Platform::Ecs::IInitializeSystem {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem>;

    WindowChangeControllerSystem(IOnChangeWindowController& source, std::vector<IOnWindowChangeListener*> listeners)
        : _source(source), _listeners(std::move(listeners)) {}

    void Initialize() override;

private:
    void OnWindowChange(IWindow* window);

    IOnChangeWindowController& _source;
    const std::vector<IOnWindowChangeListener*> _listeners;
};

} // namespace Tarvesk::Windows
