#pragma once

// The view side of the item cells that the container panels draw through cell drawers: what a cell
// view is to its drawer, what a drop target names, and the abstract view itself. The concrete views
// and the drawers are ui/inventory/cells'.

#include "ecs/Dudero/DuderoEntity.h"
#include "items/storekeeper/CellId.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/ElementHandle.h"
#include "ui/elements/keys/IUiElement.h"

#include <memory>
#include <optional>

namespace Ui::Inventory {

// Something a hint can point at: its rectangle, lower-left corner in world space.
// Least form: the hints ask for the rectangle only.
class IHinted {
public:
    virtual ~IHinted() = default;
    virtual Platform::Rect ContentRect() const = 0;
};

// A scene behaviour that draws part of a window and can register its own element.
// Least form: the rectangle for hints and the element building; the drawer behaviours complete it.
class AUiDrawerBehaviour : public Platform::Engine::ABehaviour, public IHinted, public Dudero::IUiElement {
public:
    // The object's own rectangle with its lower-left corner in world space; an object without a
    // rectangle has an empty one at its origin.
    Platform::Rect ContentRect() const override {
        const auto* rect = Owner().GetBehaviour<Platform::Ui::RectTransform>();
        if (rect == nullptr) return {};
        const Platform::Rect local = rect->GetRect();
        const Platform::Vector3 corner = rect->GetWorldCorners()[0];
        return {corner.x, corner.y, local.width, local.height};
    }
    // Registers nothing unless the drawer says otherwise.
    DuderoEntity* BuildHierarchy(DuderoContext&, DuderoEntity*) override { return nullptr; }
};

// Anything under the pointer that names the cell a drag is dropped on.
class ICellDropReceiver {
public:
    virtual ~ICellDropReceiver() = default;
    virtual Zelk::Storekeeper::CellId CellId() const = 0;
};

// Where a drag released over that object lands: no object gives CellId::None, an object that names
// no cell gives no destination at all.
inline std::optional<Zelk::Storekeeper::CellId> DropDestination(const Platform::Engine::SceneObject* target) {
    if (target == nullptr) return Zelk::Storekeeper::CellId::None();
    if (const auto* receiver = target->GetBehaviour<ICellDropReceiver>()) return receiver->CellId();
    return std::nullopt;
}

// Drag and drop between item cells: what the pointer does on a cell, by the cell's id.
class IDraggableCellController {
public:
    virtual ~IDraggableCellController() = default;

    virtual void OnSelect(Zelk::Storekeeper::CellId cell) = 0;
    virtual void OnBegin(Zelk::Storekeeper::CellId cell, Platform::Vector2 position) = 0;
    virtual void OnDoubleClick(Zelk::Storekeeper::CellId cell) = 0;
    virtual void OnDrag(Zelk::Storekeeper::CellId cell, Platform::Vector2 position) = 0;
    virtual void OnEnd(Zelk::Storekeeper::CellId cell, Platform::Vector2 position,
                       std::optional<Zelk::Storekeeper::CellId> destination) = 0;
};

// Two clicks on one cell closer than this, in real seconds, are a double click.
inline constexpr double DoubleClickSeconds = 0.33;
// Frames a press is held before it counts as a long press.
inline constexpr int DrawerLongPressFrames = 4;

// What a cell drawer asks of its view.
class ICellDrawerView : public IHinted {
public:
    virtual void Build(Zelk::Storekeeper::CellId id) = 0;
    virtual void SetUiElement(DuderoEntity* element) = 0;
    virtual void Clear() = 0;
    // Under the parent, keeping the local layout, at scale 1.
    virtual void Attach(Platform::Engine::SceneObject* parent) = 0;
    // Out of its parent; the element is forgotten, the cell id kept.
    virtual void Detach() = 0;
};

// The view of one item cell: the graphics its drawer redraws, the cell id it was last built for and
// the element it is drawn as. Its drag controller and the clock are the scene's, handed over by the
// cell-drawer panel object builder when the panel's view is made. A cell that shows no item takes
// no click or drag.
class ACellDrawerView : public AUiDrawerBehaviour,
                        public ICellDropReceiver,
                        public ICellDrawerView,
                        public Platform::Ui::IPointerExitHandler,
                        public Platform::Ui::IPointerDownHandler,
                        public Platform::Ui::IPointerClickHandler,
                        public Platform::Ui::IBeginDragHandler,
                        public Platform::Ui::IDragHandler,
                        public Platform::Ui::IEndDragHandler,
                        public Platform::Ui::IPointerUpHandler {
public:
    Platform::Rect ContentRect() const override { return AUiDrawerBehaviour::ContentRect(); }
    Zelk::Storekeeper::CellId CellId() const override { return _cellId; }
    // A destroyed element reads as none.
    void SetUiElement(DuderoEntity* element) override {
        if (element != nullptr) {
            _uiElement.Follow(*element);
        } else {
            _uiElement.Reset();
        }
    }
    void OnPointerExit(Platform::Ui::PointerEventData& data) override { Release(&data); }
    virtual void Redraw() = 0;
    void Build(Zelk::Storekeeper::CellId id) override { _cellId = id; }
    void Clear() override {
        _isActive = false;
        Redraw();
    }
    void OnEnable() override { Redraw(); }
    // Disabled mid-press, the press ends as if released.
    void OnDisable() override {
        const auto press = _pointerEventData.lock();
        Release(press.get());
    }
    void Attach(Platform::Engine::SceneObject* parent) override {
        Owner().SetParent(parent);
        Owner().LocalScale({1.0f, 1.0f, 1.0f});
    }
    void Detach() override {
        Owner().SetParent(nullptr);
        _uiElement.Reset();
    }
    void OnPointerDown(Platform::Ui::PointerEventData& data) override {
        _pressed = true;
        if (DuderoEntity* element = UiElement())
            element->ReplaceBeforePointerDown(data.weak_from_this(), DrawerLongPressFrames);
        _pointerEventData = data.weak_from_this();
    }
    void OnPointerClick(Platform::Ui::PointerEventData&) override {
        if (!_isActive || _draggable == nullptr) return;
        _draggable->OnSelect(_cellId);
        double now = _time != nullptr ? _time->RealtimeSinceStartup() : 0.0;
        if (now - _lastClickTime < DoubleClickSeconds) {
            _draggable->OnDoubleClick(_cellId);
            // A third quick click starts a new pair.
            now = 0.0;
        }
        _lastClickTime = now;
    }
    void OnBeginDrag(Platform::Ui::PointerEventData& data) override {
        if (_isActive && _draggable != nullptr) _draggable->OnBegin(_cellId, data.position);
    }
    void OnDrag(Platform::Ui::PointerEventData& data) override {
        if (_isActive && _draggable != nullptr) _draggable->OnDrag(_cellId, data.position);
    }
    void OnEndDrag(Platform::Ui::PointerEventData& data) override {
        if (!_isActive || _draggable == nullptr) return;
        _draggable->OnEnd(_cellId, data.position, DropDestination(data.PointerCurrentObject()));
    }
    void OnPointerUp(Platform::Ui::PointerEventData& data) override { Release(&data); }

    IDraggableCellController* Draggable() const { return _draggable; }
    void SetDraggable(IDraggableCellController& draggable, const Platform::Engine::ITime& time) {
        _draggable = &draggable;
        _time = &time;
    }
    // The view shows an item.
    bool IsActive() const { return _isActive; }
    // None once the element is destroyed.
    DuderoEntity* UiElement() const { return _uiElement.Get(); }

protected:
    void OnDestroy() override { _uiElement.Reset(); }

    // The scene's controller and clock: they outlive the scene's views.
    IDraggableCellController* _draggable = nullptr;
    const Platform::Engine::ITime* _time = nullptr;
    bool _isActive = false;
    Dudero::ElementHandle _uiElement;
    bool _pressed = false;
    // Real seconds of the last click; 0 after a double click.
    double _lastClickTime = 0.0;
    std::weak_ptr<const Platform::Ui::PointerEventData> _pointerEventData;
    Zelk::Storekeeper::CellId _cellId = Zelk::Storekeeper::CellId::None();

private:
    // The end of a press, up or exit; nothing when no press is under way.
    void Release(const Platform::Ui::PointerEventData* data) {
        if (!_pressed) return;
        _pressed = false;
        if (DuderoEntity* element = UiElement())
            element->ReplacePointerUp(data != nullptr ? data->weak_from_this()
                                                      : std::weak_ptr<const Platform::Ui::PointerEventData>());
        _pointerEventData.reset();
    }
};

} // namespace Ui::Inventory
