#pragma once

#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"
#include "ui/framework/windows/keys/IWindowsController.h"

#include <vector>

namespace Tarvesk::Windows {

// What WindowChangeControllerSystem keeps.
struct WindowChangeControllerSystemNeeds {
    IOnChangeWindowController& _source;
    const std::vector<IOnWindowChangeListener*> _listeners;
};

// Fans every change of the current window out to the scene's window-change listeners, in binding
// order; it is the stack's one change callback from the scene's start.
class WindowChangeControllerSystem final : public ::Ecs::ASystem<>,
                                           public Platform::Ecs::IInitializeSystem,
                                           private Platform::Di::Keeps<WindowChangeControllerSystemNeeds> {
public:
    explicit WindowChangeControllerSystem(const WindowChangeControllerSystemNeeds& needs) : Keeps(needs) {}

    void Initialize() override;

private:
    void OnWindowChange(IWindow* window);
};

} // namespace Tarvesk::Windows
