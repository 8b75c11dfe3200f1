#pragma once

namespace Tarvesk::Windows {

// Marks a window class carries; they have no operations.

// Drawn over the window below: opening it does not hide a non-popup window below, and closing it
// shows the first non-popup window below again.
class IPopUp {
public:
    virtual ~IPopUp() = default;
};

// The scene's root window (the heads-up display, the map window): a root transition keeps it.
class IMainWindow {
public:
    virtual ~IMainWindow() = default;
};

// The creatures keep running while it is current.
class INoPauseWindow {
public:
    virtual ~INoPauseWindow() = default;
};

// Multi-touch input is on while it is current.
class IMultitouchWindow {
public:
    virtual ~IMultitouchWindow() = default;
};

// Opens only with an argument: an open without one is refused before the stack changes.
class IArgumentWindow {
public:
    virtual ~IArgumentWindow() = default;
};

// A window the scene builds ahead of its first showing.
class IPrebuildWindow {
public:
    virtual ~IPrebuildWindow() = default;
    virtual void Prebuild() = 0;
};

} // namespace Tarvesk::Windows
