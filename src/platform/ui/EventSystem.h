#pragma once

#include "platform/engine/BehaviourCache.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/PointerEvents.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class ITime;
}

namespace Platform::Ui {

class Canvas;
class UiSystem;

// Finds the graphics of its canvas under a pointer. The game derives from it to filter the hits.
class GraphicRaycaster : public Engine::ABehaviour {
public:
    // Appends, topmost (last drawn) first, every active raycast-target graphic of this canvas under
    // the pointer, leaving out those below a group that does not block raycasts.
    virtual void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results);
    Canvas* GetCanvas() const;

private:
    std::vector<AGraphic*> _graphics; // reused each raycast
    std::vector<RaycastResult> _hits; // reused each raycast
};

// Where the input module reads pointer state; the default asks the device. A replacement
// derives from it and answers differently.
class BaseInput : public Engine::ABehaviour {
public:
    explicit BaseInput(const Behaviours::IInput& device) : _device(device) {}

    virtual bool MousePresent() const { return _device.MousePresent(); }
    virtual bool GetMouseButtonDown(int button) const { return _device.GetMouseButtonDown(button); }
    virtual bool GetMouseButtonUp(int button) const { return _device.GetMouseButtonUp(button); }
    virtual bool GetMouseButton(int button) const { return _device.GetMouseButton(button); }
    virtual Vector2 MousePosition() const { return _device.MousePosition(); }
    virtual Vector2 MouseScrollDelta() const { return {}; }
    virtual bool TouchSupported() const { return true; }
    virtual int TouchCount() const { return _device.TouchCount(); }
    virtual Behaviours::Touch GetTouch(int index) const { return _device.GetTouch(index); }
    virtual float GetAxisRaw(std::string_view axis) const;
    virtual bool GetButtonDown(std::string_view button) const;

    const Behaviours::IInput& Device() const { return _device; }

private:
    const Behaviours::IInput& _device;
};

// Turns touches and the mouse into pointer events, once a frame when the event system runs it.
// Off, it processes nothing. Touches come first; the mouse only when no finger is down.
class PointerInputModule : public Engine::ABehaviour {
public:
    static constexpr std::int32_t MousePointerId = -1;

    explicit PointerInputModule(const Behaviours::IInput& device);
    ~PointerInputModule() override;

    // A source to read instead of the device (nullptr: the device). Not owned.
    void InputOverride(BaseInput* source) { _override = source; }
    BaseInput& Input();
    bool MultiTouchEnabled() const { return _multiTouch; }
    void MultiTouchEnabled(bool value) { _multiTouch = value; }

    virtual void Process(class EventSystem& system);
    // The pointer's record, when it is down or hovering.
    const PointerEventData* GetPointerData(std::int32_t pointerId) const;

protected:
    void ProcessTouches(EventSystem& system);
    void ProcessMouse(EventSystem& system);

private:
    PointerEventData& Data(std::int32_t pointerId, bool& created);
    void Press(EventSystem& system, PointerEventData& data);
    void Release(EventSystem& system, PointerEventData& data);
    void Move(PointerEventData& data, Engine::SceneObject* current);
    void Drag(EventSystem& system, PointerEventData& data);

    BaseInput _deviceInput;
    BaseInput* _override = nullptr;
    std::vector<RaycastResult> _hits; // reused each frame
    bool _multiTouch = true;
    std::map<std::int32_t, std::shared_ptr<PointerEventData>> _pointers;
};

// The scene's dispatcher: runs its enabled input module once a frame, holds the selected object,
// and raycasts every canvas.
class EventSystem final : public Engine::ABehaviour {
public:
    EventSystem(UiSystem& ui) : _ui(ui) {}

    // Pixels a pointer moves before a press becomes a drag.
    int PixelDragThreshold() const { return _dragThreshold; }
    void PixelDragThreshold(int value) { _dragThreshold = value < 0 ? 0 : value; }
    bool SendNavigationEvents() const { return _navigation; }
    void SendNavigationEvents(bool value) { _navigation = value; }

    // Every hit under the pointer, all canvases, topmost first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;

    Engine::SceneObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    void SetSelectedGameObject(Engine::SceneObject* object);
    // Text typed on the keyboard goes to the selected object.
    void SendText(std::string_view typed);

    float Now() const;
    void Update();
    UiSystem& Ui() { return _ui; }

private:
    UiSystem& _ui;
    Engine::BehaviourCache<PointerInputModule> _modules;
    mutable std::vector<RaycastResult> _hits; // reused each raycast
    int _dragThreshold = 10;
    bool _navigation = true;
    Engine::Ref<Engine::SceneObject> _selected;
    bool _selecting = false;
};

} // namespace Platform::Ui
