/*
 * Records pointer events on the elements of touchable widgets. Handlers pass the event with a
 * state to SetData, which appends it to the element's TouchEvents through one shared helper;
 * selectable widgets switch the Selected flag instead or as well. The queue has to be added while
 * the element is built, because events for an element without one are dropped. The list only grows
 * here, in order of arrival.
 */
#include "ui/elements/widgets/TouchWidgets.h"

#include "ecs/Dudero/DuderoComponentsLookup.h"
#include "ecs/Dudero/DuderoEntity.h"

namespace Dudero {

namespace {

using Platform::Ui::PointerEventData;

// Appends the event and announces the same list again, so the touch subscribers collect the
// element also while it still holds events.
void Queue(DuderoEntity* element, const PointerEventData& data, ETouchState state,
           Platform::Engine::Ref<Platform::Engine::SceneObject> target = {}) {
    if (element == nullptr || !element->hasTouchEvents()) return;
    Ecs::Duderos::TouchEventsComponent& queue = element->touchEvents();
    // The push changes the component's own list in place; the replace below hands the same
    // component back, so it serves only to announce the change.
    queue.List.push_back(Ui::Hud::TouchEvent{data.pointerId, state, data.position, data.delta, std::move(target)});
    element->ReplaceComponent(DuderoComponentsLookup::TouchEvents, &queue);
}

void Select(DuderoEntity* element, bool selected) {
    if (element != nullptr) element->isSelected(selected);
}

void AddTouchQueue(DuderoEntity& element) {
    // The empty list must exist before the first event, or Queue drops it.
    element.AddTouchEvents({});
    element.AddOnTouchSubscribers({});
}

} // namespace

// Selected only ------------------------------------------------------------------------------------

DuderoEntity* SelectableWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->isSelectable(true);
    return element;
}

// A finger that slides off and comes back stays unselected until the next press, since entering is
// not handled.
void SelectableWidget::OnPointerDown(PointerEventData&) { Select(Element(), true); }
void SelectableWidget::OnPointerUp(PointerEventData&) { Select(Element(), false); }
void SelectableWidget::OnPointerExit(PointerEventData&) { Select(Element(), false); }

// Drag and drop -------------------------------------------------------------------------------------

DuderoEntity* DragAndDropWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AUiElementBehaviour::BuildHierarchy(context, parent);
    AddTouchQueue(*element);
    // SetData and Element() find the element only through this handle, so events before this line
    // are dropped.
    _entity.Follow(*element);
    return element;
}

// Empty is tested per event: if a cell becomes empty in mid-drag, further Drag events are left out
// but the closing EndDrag is still queued. A missing element passes the test and is dropped in
// Queue.
void DragAndDropWidget::SetData(const PointerEventData& data, ETouchState state) {
    DuderoEntity* element = _entity.Get();
    // An empty cell has nothing to drag; its presses, clicks, releases, drag ends and exits still count.
    if ((state == ETouchState::BeginDrag || state == ETouchState::Drag) && element != nullptr && element->isEmpty())
        return;
    Queue(element, data, state, data.pointerEnter);
}

void DragAndDropWidget::OnPointerDown(PointerEventData& data) { SetData(data, ETouchState::Pressed); }
void DragAndDropWidget::OnBeginDrag(PointerEventData& data) { SetData(data, ETouchState::BeginDrag); }
void DragAndDropWidget::OnDrag(PointerEventData& data) { SetData(data, ETouchState::Drag); }
void DragAndDropWidget::OnEndDrag(PointerEventData& data) { SetData(data, ETouchState::EndDrag); }
void DragAndDropWidget::OnPointerClick(PointerEventData& data) { SetData(data, ETouchState::Click); }
void DragAndDropWidget::OnPointerUp(PointerEventData& data) { SetData(data, ETouchState::Released); }
void DragAndDropWidget::OnPointerExit(PointerEventData& data) { SetData(data, ETouchState::Exit); }

// Drag pads ---------------------------------------------------------------------------------------

namespace Detail {

DuderoEntity* ATouchPadWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    AddTouchQueue(*element);
    return element;
}

// Queues with no target and without the Empty test, so a pad reports drags on an Empty element
// too.
void ATouchPadWidget::SetData(const PointerEventData& data, ETouchState state) { Queue(Element(), data, state); }

void ATouchPadWidget::OnPointerUp(PointerEventData& data) { SetData(data, ETouchState::Released); }
void ATouchPadWidget::OnPointerDown(PointerEventData& data) { SetData(data, ETouchState::Pressed); }
void ATouchPadWidget::OnPointerClick(PointerEventData& data) { SetData(data, ETouchState::Click); }
void ATouchPadWidget::OnBeginDrag(PointerEventData& data) { SetData(data, ETouchState::BeginDrag); }
void ATouchPadWidget::OnEndDrag(PointerEventData& data) { SetData(data, ETouchState::EndDrag); }
void ATouchPadWidget::OnDrag(PointerEventData& data) { SetData(data, ETouchState::Drag); }

} // namespace Detail

DuderoEntity* DraggableWithSelectableWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = ATouchPadWidget::BuildHierarchy(context, parent);
    element->isSelectable(true);
    return element;
}

void DraggableWithSelectableWidget::OnPointerUp(PointerEventData& data) {
    // The event is queued while Selected still has its old value, so anything that runs during the
    // replace sees the flag from before the release.
    ATouchPadWidget::OnPointerUp(data);
    Select(Element(), false);
}
void DraggableWithSelectableWidget::OnPointerDown(PointerEventData& data) {
    ATouchPadWidget::OnPointerDown(data);
    Select(Element(), true);
}
// The exit does not stop the queuing: after a press, an exit and a drag step the list holds
// Pressed and Drag while Selected is already false.
void DraggableWithSelectableWidget::OnPointerExit(PointerEventData&) { Select(Element(), false); }

} // namespace Dudero
