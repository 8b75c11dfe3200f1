#pragma once

#include "platform/ui/PointerEvents.h"
#include "ui/elements/AUiElementBehaviour.h"
#include "ui/elements/AWidget.h"
#include "ui/elements/ElementHandle.h"
#include "ui/hud/keys/TouchEvent.h"

// The widgets that turn the engine's pointer events on an object into data on its element: the
// Selected flag while a finger holds it, or touch events queued in TouchEvents for the touch
// subscribers. They record and decide nothing; events while a widget has no element are dropped.
namespace Dudero {

using Ui::Hud::ETouchState;

// Selected while a finger holds the object: set on press, cleared on release or exit.
class SelectableWidget final : public AWidget,
                               public Platform::Ui::IPointerDownHandler,
                               public Platform::Ui::IPointerUpHandler,
                               public Platform::Ui::IPointerExitHandler {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Widget; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnPointerDown(Platform::Ui::PointerEventData& data) override;
    void OnPointerUp(Platform::Ui::PointerEventData& data) override;
    void OnPointerExit(Platform::Ui::PointerEventData& data) override;
};

// A drag source and target (the inventory's cells extend it): every pointer event is queued with
// the object under the pointer as its target, except that an Empty element cannot be dragged.
// A plain element component: no visibility listener and no parts.
class DragAndDropWidget : public AUiElementBehaviour,
                          public Platform::Ui::IPointerDownHandler,
                          public Platform::Ui::IBeginDragHandler,
                          public Platform::Ui::IDragHandler,
                          public Platform::Ui::IEndDragHandler,
                          public Platform::Ui::IPointerClickHandler,
                          public Platform::Ui::IPointerUpHandler,
                          public Platform::Ui::IPointerExitHandler {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::DragAndDrop; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnPointerDown(Platform::Ui::PointerEventData& data) override;
    void OnBeginDrag(Platform::Ui::PointerEventData& data) override;
    void OnDrag(Platform::Ui::PointerEventData& data) override;
    void OnEndDrag(Platform::Ui::PointerEventData& data) override;
    void OnPointerClick(Platform::Ui::PointerEventData& data) override;
    void OnPointerUp(Platform::Ui::PointerEventData& data) override;
    void OnPointerExit(Platform::Ui::PointerEventData& data) override;

    // Queues the event in the element's TouchEvents, unless it begins or moves a drag of an Empty one.
    void SetData(const Platform::Ui::PointerEventData& data, ETouchState state);
    DuderoEntity* Element() const { return _entity.Get(); }

protected:
    void OnDestroy() override { _entity.Reset(); }

private:
    ElementHandle _entity;
};

namespace Detail {

// What the two drag pads share: press, release, click and the drag's three steps are queued.
class ATouchPadWidget : public AWidget,
                        public Platform::Ui::IPointerUpHandler,
                        public Platform::Ui::IPointerDownHandler,
                        public Platform::Ui::IPointerClickHandler,
                        public Platform::Ui::IBeginDragHandler,
                        public Platform::Ui::IEndDragHandler,
                        public Platform::Ui::IDragHandler {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::DragPad; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnPointerUp(Platform::Ui::PointerEventData& data) override;
    void OnPointerDown(Platform::Ui::PointerEventData& data) override;
    void OnPointerClick(Platform::Ui::PointerEventData& data) override;
    void OnBeginDrag(Platform::Ui::PointerEventData& data) override;
    void OnEndDrag(Platform::Ui::PointerEventData& data) override;
    void OnDrag(Platform::Ui::PointerEventData& data) override;

    void SetData(const Platform::Ui::PointerEventData& data, ETouchState state);
};

} // namespace Detail

// A drag pad that is also selectable: press and release queue and then set or clear Selected; an
// exit only clears Selected.
class DraggableWithSelectableWidget final : public Detail::ATouchPadWidget, public Platform::Ui::IPointerExitHandler {
public:
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnPointerUp(Platform::Ui::PointerEventData& data) override;
    void OnPointerDown(Platform::Ui::PointerEventData& data) override;
    void OnPointerExit(Platform::Ui::PointerEventData& data) override;
};

// A drag pad: every event but the exit is queued.
class DuderoDragBehaviour final : public Detail::ATouchPadWidget {};

} // namespace Dudero
