#pragma once

#include "ui/framework/windows/keys/EOpenWindowType.h"
#include "ui/framework/windows/keys/WindowArgument.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"

#include <utility>

namespace Tarvesk::Windows {

// How every feature changes windows. Each call starts one transition of the scene's window stack
// and returns at once; transitions run one at a time in the order they were asked for, and a
// failed one is logged, never reported to the caller.
class IWindowOpener {
public:
    virtual ~IWindowOpener() = default;

    // Opens the window registered under that class.
    virtual void OpenWindow(const Ui::WindowTypeKey& type, EOpenWindowType openType) = 0;
    // The same, handing the window the argument after it is pushed and before it is shown.
    virtual void OpenWindow(const Ui::WindowTypeKey& type, WindowArgument argument, EOpenWindowType openType) = 0;
    // Closes every window down to the scene's main window.
    virtual void RootWindow() = 0;
    // Closes the current window and shows the one below.
    virtual void BackWindow() = 0;

    template <typename TWindow>
    void OpenWindow(EOpenWindowType openType) {
        OpenWindow(Ui::WindowTypeKey::Of<TWindow>(), openType);
    }
    // TWindow must open with a TArgument (IOpenWindow<TArgument>); an entity is passed as its pointer.
    template <typename TWindow, typename TArgument>
    void OpenWindow(TArgument argument, EOpenWindowType openType) {
        OpenWindow(Ui::WindowTypeKey::Of<TWindow>(), WindowArgument::Of<TArgument>(std::move(argument)), openType);
    }
};

} // namespace Tarvesk::Windows
