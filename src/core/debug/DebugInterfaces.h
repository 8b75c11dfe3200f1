#pragma once

#include <string>

namespace Platform::Engine {
class IDebugGui;
}

namespace Zelk::Debugging {

// A page of the overlay: one at a time is open and draws itself below the bar.
class IDebugPanel {
public:
    virtual ~IDebugPanel() = default;
    virtual void OnOpen() = 0;
    virtual void OnClose() = 0;
    virtual std::string Name() const = 0;
    virtual void OnGui(Platform::Engine::IDebugGui& gui) = 0;
};

// Panels say their name and draw; opening and closing do nothing unless they care.
class ADebugPanel : public IDebugPanel {
public:
    void OnOpen() override {}
    void OnClose() override {}
};

class IDebugUpdateable {
public:
    virtual ~IDebugUpdateable() = default;
    virtual void DebugUpdate(float deltaTime) = 0;
};

class IDebugGizmo {
public:
    virtual ~IDebugGizmo() = default;
    virtual std::string Name() const = 0;
    virtual bool GizmoEnabled() const = 0;
    virtual void GizmoEnabled(bool value) = 0;
    virtual void OnGizmo() = 0;
};

class IFpsCounter {
public:
    virtual ~IFpsCounter() = default;
    virtual float Fps() const = 0;
};

} // namespace Zelk::Debugging
