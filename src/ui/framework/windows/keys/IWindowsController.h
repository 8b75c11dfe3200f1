#pragma once

#include "platform/tasks/Task.h"
#include "ui/framework/windows/keys/EOpenWindowType.h"
#include "ui/framework/windows/keys/IWindow.h"
#include "ui/framework/windows/keys/WindowArgument.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"

#include <functional>

namespace Tarvesk::Windows {

// The window stack of a scene. Each transition's task ends when the transition is over, faulted
// when it failed; transitions run one at a time, in the order they were asked for.
class IWindowsController {
public:
    virtual ~IWindowsController() = default;

    // Registers a window under its concrete class.
    virtual void AddWindow(IWindow& window) = 0;
    // Opens the window of that class; the argument goes to it after it is pushed, before it shows.
    virtual Platform::Tasks::Task<> OnOpenWindow(Ui::WindowTypeKey type, EOpenWindowType openType,
                                                 WindowArgument argument) = 0;
    // The window of that class, initialized the first time it is handed out.
    virtual IWindow& GetWindow(const Ui::WindowTypeKey& type) = 0;
    virtual Platform::Tasks::Task<> OnRoot() = 0;
    virtual Platform::Tasks::Task<> OnBack() = 0;
};

class IMainWindowController {
public:
    virtual ~IMainWindowController() = default;

    virtual void SetMainWindow(const Ui::WindowTypeKey& type) = 0;
    virtual Platform::Tasks::Task<> OnOpenWindow(Ui::WindowTypeKey type, EOpenWindowType openType,
                                                 WindowArgument argument) = 0;
};

// Where the one window-change callback is set.
class IOnChangeWindowController {
public:
    virtual ~IOnChangeWindowController() = default;

    // Replaces the callback; it does not add one.
    virtual void SubscribeWindowChange(std::function<void(IWindow*)> callback) = 0;
};

// Told of every change of the current window, in binding order.
class IOnWindowChangeListener {
public:
    virtual ~IOnWindowChangeListener() = default;
    // The window that became current (none only when there is no window).
    virtual void OnWindowChange(IWindow* window) = 0;
};

} // namespace Tarvesk::Windows
