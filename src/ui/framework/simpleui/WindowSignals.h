#pragma once

// The window signals of the container's bus, each declared once per window layer (BindUiSignals).
// Nothing fires them yet; features subscribe with the local layer.

#include "ui/framework/simpleui/SignalActiveWindow.h"
#include "ui/framework/windows/keys/IWindow.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"

#include <functional>
#include <utility>

namespace Imra::SimpleUi {

struct SignalOpenWindow {
    SignalOpenWindow() = default;
    explicit SignalOpenWindow(Ui::WindowTypeKey type) : Type(std::move(type)) {}
    SignalOpenWindow(Ui::WindowTypeKey type, std::function<void(Tarvesk::Windows::IWindow&)> argument)
        : Type(std::move(type)), Argument(std::move(argument)) {}

    Ui::WindowTypeKey Type;
    // May be empty.
    std::function<void(Tarvesk::Windows::IWindow&)> Argument;
};

struct SignalOpenRootWindow {};

struct SignalBackWindow {};

// Windows are not owned: they live as long as their container.
struct SignalFocusWindow {
    Tarvesk::Windows::IWindow* Window = nullptr;
};

struct SignalCloseWindow {
    Tarvesk::Windows::IWindow* Window = nullptr;
};

} // namespace Imra::SimpleUi
