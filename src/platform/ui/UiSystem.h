#pragma once

#include "platform/core/Event.h"

#include <vector>

namespace Behaviours {
class IInput;
}

namespace Platform::Engine {
class FrameLoop;
class ITime;
class SceneHost;
class SceneObject;
} // namespace Platform::Engine

namespace Platform::Ui {

class Canvas;
class EventSystem;
class RectTransform;

// The interface toolkit of a scene host: each frame, in the update phase before the kernels'
// ticks, it fits root canvases to the screen and runs the event system; at the frame's end it
// rebuilds the layouts marked since the last rebuild.
class UiSystem {
public:
    UiSystem(Engine::SceneHost& host, const Behaviours::IInput& device, const Engine::ITime& time);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Hooks the frame phases; unhooks when it goes, so the loop must outlive it.
    void Attach(Engine::FrameLoop& loop);

    const Behaviours::IInput& Device() const { return _device; }
    const Engine::ITime& Time() const { return _time; }
    Engine::SceneHost& Host() { return _host; }

    // Enabled canvases of every loaded scene, root ones, lowest sorting order first.
    std::vector<Canvas*> RootCanvases() const;
    // The first enabled event system of the loaded scenes.
    EventSystem* Current() const;

    void RefreshCanvases();
    void Update();
    void RebuildLayouts();

private:
    Engine::SceneHost& _host;
    const Behaviours::IInput& _device;
    const Engine::ITime& _time;
    Engine::FrameLoop* _loop = nullptr;
    Event<>::Token _update = 0;
    Event<>::Token _end = 0;
};

// The engine's multi-touch switch: every input module of the loaded scenes reads every finger (on)
// or only the first (off).
void SetMultiTouchEnabled(Engine::SceneHost& host, bool enabled);

} // namespace Platform::Ui
