/*
 * Initialize subscribes a callback that forwards each window to the listeners in turn; it captures
 * this, so the system must outlive its use.
 */
#include "ui/framework/windows/WindowChangeControllerSystem.h"

namespace Tarvesk::Windows {

void WindowChangeControllerSystem::Initialize() {
    _source.SubscribeWindowChange([this](IWindow* window) { OnWindowChange(window); });
}

void WindowChangeControllerSystem::OnWindowChange(IWindow* window) {
    for (IOnWindowChangeListener* listener : _listeners) listener->OnWindowChange(window);
}

} // namespace Tarvesk::Windows
