#pragma once

#include "platform/di/Injection.h"
#include "ui/framework/windows/keys/IWindowsController.h"

class DuderoContext;

namespace Tarvesk::Windows::Listeners {

// Makes the current window's element the only active window element of the interface.
class OnWindowChangeListener final : public IOnWindowChangeListener {
public:
    using Injection = Platform::Di::Interfaces<IOnWindowChangeListener>;

    explicit OnWindowChangeListener(DuderoContext& dudero) : _dudero(dudero) {}

    void OnWindowChange(IWindow* window) override;

private:
    DuderoContext& _dudero;
};

} // namespace Tarvesk::Windows::Listeners
