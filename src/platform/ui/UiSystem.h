#pragma once

#include "platform/core/Event.h"
#include "platform/engine/SceneHost.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Behaviours {
class IInput;
}

namespace Platform::Engine {
class FrameLoop;
class ITime;
} // namespace Platform::Engine

namespace Platform::Ui {

class ALayoutGroup;
class Canvas;
class EventSystem;
class RectTransform;

// The interface toolkit of a scene host: each frame, in the update phase before the kernels'
// ticks, it fits root canvases to the screen and runs the event system; at the frame's end it
// rebuilds the layouts marked since the last rebuild. It keeps its canvases, event systems and
// layout groups as the host reports them changing, so a frame touches only what changed and
// never walks the scenes. The host must outlive it.
class UiSystem final : public Engine::IHierarchyListener {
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

    // Enabled canvases of every loaded scene, root ones, lowest sorting order first, equal orders
    // in hierarchy order. Kept by the system: valid until the next call.
    const std::vector<Canvas*>& RootCanvases() const;
    // The first enabled event system of the loaded scenes.
    EventSystem* Current() const;

    void RefreshCanvases();
    void Update();
    void RebuildLayouts();

    // A group asks to be checked at the frame's end (it was marked, or its children may have changed).
    void QueueLayout(ALayoutGroup& group);

private:
    void OnBehaviourActivation(Engine::ABehaviour& behaviour, bool active) override;
    void OnHierarchyChanged(Engine::SceneObject& object, Engine::SceneObject* formerParent) override;
    void Register(Engine::ABehaviour& behaviour);
    void Unregister(Engine::ABehaviour& behaviour);
    void QueueGroupsOn(const Engine::SceneObject* object);
    bool HoldsCanvasOrSystem(const Engine::SceneObject& object) const;
    void RefreshRoots() const;
    Canvas* RootOf(const Engine::SceneObject& object) const;

    Engine::SceneHost& _host;
    const Behaviours::IInput& _device;
    const Engine::ITime& _time;
    Engine::FrameLoop* _loop = nullptr;
    Event<>::Token _update = 0;
    Event<>::Token _end = 0;

    std::vector<Canvas*> _canvases;          // active and enabled, in the order they came
    std::vector<EventSystem*> _systems;      // active and enabled, in the order they came
    mutable std::vector<Canvas*> _roots;     // the root ones, in hierarchy order
    mutable std::vector<Canvas*> _sorted;    // _roots by sorting order, rebuilt on each ask
    mutable EventSystem* _current = nullptr; // the first of _systems in hierarchy order
    mutable bool _rootsStale = false;
    mutable bool _currentStale = false;
    std::unordered_multimap<const Engine::SceneObject*, ALayoutGroup*> _groups; // active ones, by object
    std::vector<ALayoutGroup*> _queued;                                         // to check at the frame's end
    std::vector<ALayoutGroup*> _waiting;            // swapped with _queued while they are checked
    std::vector<Engine::SceneObject*> _layoutRoots; // the trees to lay out at this frame's end
};

// The engine's multi-touch switch: every input module of the loaded scenes reads every finger (on)
// or only the first (off).
void SetMultiTouchEnabled(Engine::SceneHost& host, bool enabled);

} // namespace Platform::Ui
