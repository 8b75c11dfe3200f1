#pragma once

#include "platform/tasks/Task.h"

#include <string>

namespace Tarvesk::Windows {

// What the window stack needs of a window.
class IWindow {
public:
    virtual ~IWindow() = default;

    // Fixed; also the window's element name under the interface root.
    virtual const std::string& Name() const = 0;
    // True while its panels are not all loaded yet.
    virtual bool InProcessLoaded() const = 0;
    // Run once, the first time the stack hands the window out.
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // Loads (the first time), builds and shows; done when the panels have finished showing.
    virtual Platform::Tasks::Task<> OnShow() = 0;
    virtual Platform::Tasks::Task<> OnHide() = 0;
    // Shown again because the window above it was closed.
    virtual void OnBack(bool isOpenedAsMain, bool isCurrentPopup) = 0;
    virtual void OnFocusLost() = 0;
};

} // namespace Tarvesk::Windows
