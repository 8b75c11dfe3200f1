#pragma once

#include "platform/di/Injection.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/keys/IWindowsController.h"

#include <utility>

namespace Dudero {

// What WindowOpenerFacade keeps.
struct WindowOpenerFacadeNeeds {
    Tarvesk::Windows::IWindowsController& _controller;
};

// IWindowOpener over the scene's window stack: each call starts one transition and returns at
// once; a failed transition is logged as "[Error!] " and its text. It keeps no state of its own.
class WindowOpenerFacade final : public Tarvesk::Windows::IWindowOpener,
                                 private Platform::Di::Keeps<WindowOpenerFacadeNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindowOpener>;

    using Keeps::Keeps;

    using IWindowOpener::OpenWindow;
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType openType) override;
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType openType) override;
    void RootWindow() override;
    void BackWindow() override;

    // A window class known only at run time (a deferred message names it), with an argument.
    template <typename TArgument>
    void OpenWindow(const Ui::WindowTypeKey& type, TArgument argument, Tarvesk::Windows::EOpenWindowType openType) {
        OpenWindow(type, Tarvesk::Windows::WindowArgument::Of<TArgument>(std::move(argument)), openType);
    }
};

} // namespace Dudero
