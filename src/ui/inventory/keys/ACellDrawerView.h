#pragma once

// The view side of the item cells that the container panels draw through cell drawers: what a cell
// view is to its drawer, what a drop target names, and the abstract view itself. The concrete views
// and the drawers are ui/inventory/cells'.

#include "ecs/Dudero/DuderoEntity.h"
#include "items/storekeeper/CellId.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/ElementHandle.h"
#include "ui/elements/keys/IUiElement.h"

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

class ACellDrawerView;

// Drag and drop between item cells, told by each cell view of what the pointer does on it.
class IDraggableCellController {
public:
    virtual ~IDraggableCellController() = default;

    virtual void OnSelect(ACellDrawerView& cell) = 0;
    virtual void OnBegin(ACellDrawerView& cell) = 0;
    virtual void OnDoubleClick(ACellDrawerView& cell) = 0;
    virtual void OnDrag(ACellDrawerView& cell) = 0;
    virtual void OnEnd(ACellDrawerView& cell) = 0;
};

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
// the element it is drawn as. Its drag controller is a service of the scene, handed over by the
// cell-drawer panel object builder when the panel's view is made. The pointer handlers take part
// in drag and drop, which comes later; for now they ignore the pointer.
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
    void OnPointerExit(Platform::Ui::PointerEventData&) override {}
    virtual void Redraw() = 0;
    void Build(Zelk::Storekeeper::CellId id) override { _cellId = id; }
    void Clear() override {
        _isActive = false;
        Redraw();
    }
    void OnEnable() override { Redraw(); }
    void Attach(Platform::Engine::SceneObject* parent) override {
        Owner().SetParent(parent);
        Owner().LocalScale({1.0f, 1.0f, 1.0f});
    }
    void Detach() override {
        Owner().SetParent(nullptr);
        _uiElement.Reset();
    }
    void OnPointerDown(Platform::Ui::PointerEventData&) override {}
    void OnPointerClick(Platform::Ui::PointerEventData&) override {}
    void OnBeginDrag(Platform::Ui::PointerEventData&) override {}
    void OnDrag(Platform::Ui::PointerEventData&) override {}
    void OnEndDrag(Platform::Ui::PointerEventData&) override {}
    void OnPointerUp(Platform::Ui::PointerEventData&) override {}

    IDraggableCellController* Draggable() const { return _draggable; }
    void SetDraggable(IDraggableCellController& draggable) { _draggable = &draggable; }
    // The view shows an item.
    bool IsActive() const { return _isActive; }
    // None once the element is destroyed.
    DuderoEntity* UiElement() const { return _uiElement.Get(); }

protected:
    void OnDestroy() override { _uiElement.Reset(); }

    // The scene's controller: it outlives the scene's views.
    IDraggableCellController* _draggable = nullptr;
    bool _isActive = false;
    Dudero::ElementHandle _uiElement;
    bool _pressed = false;
    float _lastClickTime = 0.0f;
    Zelk::Storekeeper::CellId _cellId = Zelk::Storekeeper::CellId::None();
};

} // namespace Ui::Inventory
