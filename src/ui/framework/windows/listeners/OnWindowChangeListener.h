#pragma once

#include "platform/di/Injection.h"
#include "ui/framework/windows/keys/IWindowsController.h"

class DuderoContext;

namespace Tarvesk::Windows::Listeners {

// What OnWindowChangeListener keeps.
struct OnWindowChangeListenerNeeds {
    DuderoContext& _dudero;
};

// Makes the current window's element the only active window element of the interface.
class OnWindowChangeListener final : public IOnWindowChangeListener,
                                     private Platform::Di::Keeps<OnWindowChangeListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOnWindowChangeListener>;

    using Keeps::Keeps;

    void OnWindowChange(IWindow* window) override;
};

} // namespace Tarvesk::Windows::Listeners
