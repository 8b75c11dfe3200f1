#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Platform::Ui {

class AGraphic;
class IUiCamera;

// One hit of the pointer: the graphic's object, the camera it was seen through, and its place in
// the drawing order (higher: drawn later, on top).
struct RaycastResult {
    Engine::SceneObject* gameObject = nullptr;
    const AGraphic* graphic = nullptr;
    const IUiCamera* camera = nullptr;
    std::int32_t sortingOrder = 0;
    std::size_t depth = 0;
    Vector2 screenPosition;
};

// What one pointer (a finger, or the mouse as -1) is doing: where it is, how far it moved since
// the last event, where it went down, what is under it, what it pressed and drags. The input
// module shares it, so a handler may keep a weak handle (weak_from_this) past the event.
class PointerEventData : public std::enable_shared_from_this<PointerEventData> {
public:
    std::int32_t pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    // Objects are held by handle: a destroyed one reads as none.
    Engine::Ref<Engine::SceneObject> pointerEnter;
    Engine::Ref<Engine::SceneObject> pointerPress;
    Engine::Ref<Engine::SceneObject> rawPointerPress;
    Engine::Ref<Engine::SceneObject> pointerDrag;
    Engine::Ref<Engine::SceneObject> lastPress;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Engine::Ref<Engine::SceneObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    std::int32_t clickCount = 0;
    // Unscaled seconds of the last click.
    float clickTime = 0.0f;
    // Unscaled seconds of this event.
    float time = 0.0f;
    bool used = false;

    Engine::SceneObject* PointerCurrentObject() const { return pointerCurrentRaycast.gameObject; }
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

// Handlers a behaviour implements to hear the pointer. An event goes to the first object up the
// hierarchy from the hit that has a handler of its kind.
class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(PointerEventData& data) = 0;

protected:
    ~IPointerEnterHandler() = default;
};
class IPointerExitHandler {
public:
    virtual void OnPointerExit(PointerEventData& data) = 0;

protected:
    ~IPointerExitHandler() = default;
};
class IPointerDownHandler {
public:
    virtual void OnPointerDown(PointerEventData& data) = 0;

protected:
    ~IPointerDownHandler() = default;
};
class IPointerUpHandler {
public:
    virtual void OnPointerUp(PointerEventData& data) = 0;

protected:
    ~IPointerUpHandler() = default;
};
class IPointerClickHandler {
public:
    virtual void OnPointerClick(PointerEventData& data) = 0;

protected:
    ~IPointerClickHandler() = default;
};
class IBeginDragHandler {
public:
    virtual void OnBeginDrag(PointerEventData& data) = 0;

protected:
    ~IBeginDragHandler() = default;
};
class IDragHandler {
public:
    virtual void OnDrag(PointerEventData& data) = 0;

protected:
    ~IDragHandler() = default;
};
class IEndDragHandler {
public:
    virtual void OnEndDrag(PointerEventData& data) = 0;

protected:
    ~IEndDragHandler() = default;
};
class IDropHandler {
public:
    virtual void OnDrop(PointerEventData& data) = 0;

protected:
    ~IDropHandler() = default;
};
// Told when the event system makes the object the selected one, or takes that away.
class ISelectHandler {
public:
    virtual void OnSelect() = 0;

protected:
    ~ISelectHandler() = default;
};
class IDeselectHandler {
public:
    virtual void OnDeselect() = 0;

protected:
    ~IDeselectHandler() = default;
};
// The selected object hears typed text.
class ITextInputHandler {
public:
    virtual void OnTextInput(std::string_view typed) = 0;

protected:
    ~ITextInputHandler() = default;
};

namespace ExecuteEvents {

// The first object from start up the hierarchy with an enabled T behaviour; nullptr when none.
template <typename T>
Engine::SceneObject* GetEventHandler(Engine::SceneObject* start) {
    for (auto* object = start; object != nullptr; object = object->Parent()) {
        for (auto* handler : object->GetBehaviours<T>()) {
            auto* behaviour = dynamic_cast<Engine::ABehaviour*>(handler);
            if (behaviour == nullptr || behaviour->IsActiveAndEnabled()) return object;
        }
    }
    return nullptr;
}

// Calls every enabled T behaviour of the object; false when it has none.
template <typename T, typename Call>
bool Execute(Engine::SceneObject* object, Call&& call) {
    if (object == nullptr) return false;
    bool any = false;
    for (auto* handler : object->GetBehaviours<T>()) {
        auto* behaviour = dynamic_cast<Engine::ABehaviour*>(handler);
        if (behaviour != nullptr && !behaviour->IsActiveAndEnabled()) continue;
        any = true;
        call(*handler);
    }
    return any;
}

// Sends to the first handler up from start; the object that handled it, or nullptr.
template <typename T, typename Call>
Engine::SceneObject* ExecuteHierarchy(Engine::SceneObject* start, Call&& call) {
    auto* target = GetEventHandler<T>(start);
    if (target != nullptr) Execute<T>(target, call);
    return target;
}

} // namespace ExecuteEvents

} // namespace Platform::Ui
